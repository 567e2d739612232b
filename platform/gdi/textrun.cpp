#include "gdi/textrun.h"

#include "gdi/framebuffer.h"
#include "gdi/geometry.h"

#include <algorithm>
#include <cstdint>

namespace win16::gdi {
namespace {

// A horizontal bar of the text colour, rows [top, top + thickness) in screen coordinates.
void bar(const DC& dc, int left, int top, int width, int thickness, raster::Clip clip)
{
    raster::fill(clip, RECT{left, top, left + width, top + thickness}, toPixel(dc.state.textColor));
}

// The pen runs in 64 bits, since a long text in a huge font or with huge advances passes the
// range of int; a position that far off lies outside every screen and is drawn as such.
int screenPosition(std::int64_t v)
{
    constexpr std::int64_t kFar = 0x10000;
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

} // namespace

int textWidth(RealFont& font, std::string_view text)
{
    int width = 0;
    for (char c : text)
        width += font.advance(static_cast<unsigned char>(c));
    return width;
}

void drawTextRun(const DC& dc, RealFont& font, int x, int y, std::string_view text, const int* dx,
                 raster::Clip clip)
{
    const TEXTMETRIC& tm = font.metrics();
    const int left = coord(x) + dc.origin.x;
    const int top = coord(y) + dc.origin.y;
    const int baseline = top + tm.tmAscent;
    if (dc.state.bkMode == OPAQUE) {
        std::int64_t end = left;
        for (std::size_t i = 0; i < text.size(); ++i)
            end += dx != nullptr ? dx[i] : font.advance(static_cast<unsigned char>(text[i]));
        raster::fill(clip, RECT{left, top, screenPosition(end), top + tm.tmHeight}, toPixel(dc.state.bkColor));
    }
    const std::uint32_t ink = toPixel(dc.state.textColor);
    std::int64_t pen = left;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = font.glyph(static_cast<unsigned char>(text[i]));
        if (!g.coverage.empty())
            raster::blendMask(clip, screenPosition(pen + g.left), baseline - g.top, g.width, g.rows, g.coverage.data(),
                              g.width, ink);
        pen += dx != nullptr ? dx[i] : g.advance;
    }
    const int width = screenPosition(pen) - left;
    if (tm.tmUnderlined)
        bar(dc, left, baseline + font.underlineOffset(), width, font.lineThickness(), clip);
    if (tm.tmStruckOut)
        bar(dc, left, baseline - font.strikeoutOffset(), width, font.lineThickness(), clip);
}

void drawUnderline(const DC& dc, RealFont& font, int x, int y, int width, raster::Clip clip)
{
    const int baseline = y + dc.origin.y + font.metrics().tmAscent;
    bar(dc, x + dc.origin.x, baseline + font.underlineOffset(), width, 1, clip);
}

} // namespace win16::gdi
