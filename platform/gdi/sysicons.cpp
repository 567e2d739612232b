/*
 * Draws the system icons from geometric shapes and font characters instead of stored bitmaps. Each
 * icon function starts with a transparent canvas, lays shapes on it from back to front and finally
 * takes the pixels out. Shapes and characters both reduce to a coverage value per pixel, which a
 * single blending routine mixes into colour and alpha. drawSystemIcon picks the function by number
 * and draws afresh on every call.
 */
#include "gdi/sysicons.h"

#include "gdi/fonts.h"
#include "win16/user.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace win16::gdi {
namespace {

// Gives 16 samples a pixel, taken at offsets 0.125, 0.375, 0.625 and 0.875 on each axis.
constexpr int kSamples = 4; // per axis, for smooth edges

// A 32 x 32 picture built from shapes laid over each other.
class Canvas {
public:
    Canvas() : pixels_(kIconSize * kIconSize, 0) {}

    // Covers the parts of the canvas where inside(x, y) holds, with sub-pixel smoothing.
    void shape(const std::function<bool(double, double)>& inside, COLORREF color)
    {
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        hits += inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
                // Scales the hits to 0..255: 8 of 16 samples give 127, and all 16 give 255.
                over(x, y, color, hits * 255 / (kSamples * kSamples));
            }
        }
    }

    void disc(double cx, double cy, double r, COLORREF color)
    {
        shape([=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, color);
    }

    // The edges are half-open, so whole-number edges fill whole pixels without smoothing: 2 to 30
    // covers columns 2 to 29.
    void box(double left, double top, double right, double bottom, COLORREF color)
    {
        shape([=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; }, color);
    }

    // A character of a bold sans face, centred on the canvas.
    void character(char c, int height, COLORREF color)
    {
        Font font;
        // A negative height asks for the character height, not the cell height.
        font.logfont.lfHeight = static_cast<SHORT>(-height);
        font.logfont.lfWeight = FW_BOLD;
        std::strcpy(font.logfont.lfFaceName, "helv");
        RealFont& real = realise(font);
        const Glyph& g = real.glyph(static_cast<unsigned char>(c));
        // Centres the glyph's bitmap itself, ignoring its advance and baseline, so the visible ink
        // sits in the middle. A glyph 8 pixels wide starts at column 12.
        const int left = (kIconSize - g.width) / 2;
        const int top = (kIconSize - g.rows) / 2;
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x)
                over(left + x, top + y, color, g.coverage[static_cast<std::size_t>(y) * g.width + x]);
    }

    // Moves the pixels out, so nothing may be drawn on the canvas afterwards.
    std::vector<std::uint32_t> take() { return std::move(pixels_); }

private:
    // Lays colour over a pixel with the given coverage (0..255).
    void over(int x, int y, COLORREF color, int coverage)
    {
        // Dropping outside pixels here lets a glyph larger than the canvas be drawn without checks
        // in the caller.
        if (coverage <= 0 || x < 0 || y < 0 || x >= kIconSize || y >= kIconSize)
            return;
        std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * kIconSize + x];
        const unsigned a = static_cast<unsigned>(coverage);
        const unsigned below = p >> 24;
        // The new layer hides its share of what lies below. Coverage 127 over an opaque pixel
        // stays at 255; over an empty one it gives 127.
        const unsigned outA = a + below * (255 - a) / 255;
        std::uint32_t out = outA << 24;
        // A COLORREF has red in its lowest byte, while icon pixels have blue there.
        const std::uint32_t top = (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                                  (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
        for (int shift = 0; shift <= 16; shift += 8) {
            const unsigned t = (top >> shift) & 0xFF;
            const unsigned b = (p >> shift) & 0xFF;
            // Colours are stored without being multiplied by alpha, hence the division by outA.
            // Integer rounding can push the result past 255: white with coverage 1 over white with
            // alpha 1 gives 509 / 1. The limit below keeps that from spilling into the next
            // channel.
            const unsigned mixed = outA == 0 ? 0 : (t * a + b * below * (255 - a) / 255) / outA;
            out |= std::min(mixed, 255u) << shift;
        }
        p = out;
    }

    std::vector<std::uint32_t> pixels_;
};

std::vector<std::uint32_t> application()
{
    Canvas c;
    c.box(2, 4, 30, 28, RGB(0, 0, 0));
    // Inset by one pixel on each side, which leaves the black box showing as a frame.
    c.box(3, 5, 29, 27, RGB(255, 255, 255));
    c.box(3, 5, 29, 9, RGB(0, 0, 128));
    return c.take();
}

std::vector<std::uint32_t> stop()
{
    Canvas c;
    c.disc(16, 16, 15, RGB(128, 0, 0));
    c.disc(16, 16, 14, RGB(255, 0, 0));
    // A stroke through the centre: points within 2.2 vertically of the line, cut to a 14 x 14
    // square. Slopes 1 and -1 together make the cross.
    const auto bar = [](double slope) {
        return [slope](double x, double y) {
            const double dx = x - 16;
            const double dy = y - 16;
            return std::abs(dy - slope * dx) <= 2.2 && std::abs(dx) <= 7 && std::abs(dy) <= 7;
        };
    };
    c.shape(bar(1), RGB(255, 255, 255));
    c.shape(bar(-1), RGB(255, 255, 255));
    return c.take();
}

// A round badge with a rim and a character in its middle.
std::vector<std::uint32_t> badge(COLORREF rim, COLORREF face, char c, COLORREF ink)
{
    Canvas canvas;
    canvas.disc(16, 16, 15, rim);
    canvas.disc(16, 16, 14, face);
    canvas.character(c, 20, ink);
    return canvas.take();
}

std::vector<std::uint32_t> question()
{
    return badge(RGB(0, 0, 128), RGB(255, 255, 255), '?', RGB(0, 0, 255));
}

std::vector<std::uint32_t> exclamation()
{
    Canvas c;
    const auto triangle = [](double inset) {
        return [inset](double x, double y) {
            // The inset raises the base once but lowers the tip twice, because the sides are steep
            // and the border would otherwise look thin there. Inset 1.5 runs from y = 5 to 27.5,
            // against 2 to 29 for the black triangle, and is 1.65 narrower on each side at equal
            // height.
            const double bottom = 29 - inset;
            const double top = 2 + inset * 2;
            if (y < top || y > bottom)
                return false;
            const double half = (y - top) * 0.55;
            return std::abs(x - 16) <= half;
        };
    };
    c.shape(triangle(0), RGB(0, 0, 0));
    c.shape(triangle(1.5), RGB(255, 255, 0));
    c.character('!', 18, RGB(0, 0, 0));
    return c.take();
}

std::vector<std::uint32_t> information()
{
    return badge(RGB(0, 0, 128), RGB(0, 0, 255), 'i', RGB(255, 255, 255));
}

// The IDI_* names carry a small number in a pointer's type; the low word recovers it for
// comparison and the pointer is never followed.
WORD idOf(LPCSTR resource)
{
    return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(resource));
}

} // namespace

std::vector<std::uint32_t> drawSystemIcon(WORD id)
{
    if (id == idOf(IDI_APPLICATION))
        return application();
    if (id == idOf(IDI_HAND))
        return stop();
    if (id == idOf(IDI_QUESTION))
        return question();
    if (id == idOf(IDI_EXCLAMATION))
        return exclamation();
    if (id == idOf(IDI_ASTERISK))
        return information();
    return {};
}

} // namespace win16::gdi
