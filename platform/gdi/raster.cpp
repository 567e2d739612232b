#include "gdi/raster.h"

#include "gdi/framebuffer.h"
#include "gdi/geometry.h"

#include <algorithm>

namespace win16::gdi::raster {
namespace {

// Divides each 16-bit lane by 255, rounded (exact for products of two bytes).
constexpr std::uint32_t div255(std::uint32_t lanes)
{
    lanes += 0x00800080;
    return ((lanes + ((lanes >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// Mixes two 0x00RRGGBB pixels; alpha 255 gives top. Red and blue share one multiply.
std::uint32_t mix(std::uint32_t bottom, std::uint32_t top, unsigned alpha)
{
    const unsigned rest = 255 - alpha;
    const std::uint32_t rb = div255((top & 0x00FF00FF) * alpha + (bottom & 0x00FF00FF) * rest);
    const std::uint32_t g = div255(((top >> 8) & 0xFF) * alpha + ((bottom >> 8) & 0xFF) * rest);
    return rb | (g << 8);
}

// The part of an area inside one clip rectangle and the screen: the screen bound keeps every
// write inside the framebuffer even for a DC made before the screen changed size.
RECT drawable(const RECT& clip, const RECT& area)
{
    return intersect(intersect(clip, area), screenBounds());
}

// Calls draw(row pointer, x, y) for each screen pixel of area that lies in the clip.
template <typename Draw>
void eachPixel(Clip clip, const RECT& area, Draw draw)
{
    Framebuffer& fb = screen();
    for (const RECT& c : clip) {
        const RECT r = drawable(c, area);
        if (isEmpty(r))
            continue;
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = fb.row(y);
            for (int x = r.left; x < r.right; ++x)
                draw(row[x], x, y);
        }
        markDirty(r);
    }
}

} // namespace

void fill(Clip clip, const RECT& area, std::uint32_t pixel)
{
    Framebuffer& fb = screen();
    for (const RECT& c : clip) {
        const RECT r = drawable(c, area);
        if (isEmpty(r))
            continue;
        const auto count = static_cast<std::size_t>(r.right - r.left);
        for (int y = r.top; y < r.bottom; ++y)
            std::fill_n(fb.row(y) + r.left, count, pixel);
        markDirty(r);
    }
}

void plot(Clip clip, int x, int y, std::uint32_t pixel)
{
    eachPixel(clip, RECT{x, y, x + 1, y + 1}, [pixel](std::uint32_t& p, int, int) { p = pixel; });
}

void invert(Clip clip, int x, int y, std::uint32_t mask)
{
    eachPixel(clip, RECT{x, y, x + 1, y + 1}, [mask](std::uint32_t& p, int, int) { p ^= mask; });
}

void blendMask(Clip clip, int x, int y, int width, int height, const std::uint8_t* mask, int pitch,
               std::uint32_t pixel)
{
    eachPixel(clip, RECT{x, y, x + width, y + height}, [&](std::uint32_t& p, int px, int py) {
        const unsigned a = mask[static_cast<std::ptrdiff_t>(py - y) * pitch + (px - x)];
        if (a == 255)
            p = pixel;
        else if (a != 0)
            p = mix(p, pixel, a);
    });
}

void blendImage(Clip clip, int x, int y, int width, int height, const std::uint32_t* image)
{
    eachPixel(clip, RECT{x, y, x + width, y + height}, [&](std::uint32_t& p, int px, int py) {
        const std::uint32_t s = image[static_cast<std::size_t>(py - y) * width + (px - x)];
        const unsigned a = s >> 24;
        if (a == 255)
            p = s & 0x00FFFFFF;
        else if (a != 0)
            p = mix(p, s & 0x00FFFFFF, a);
    });
}

} // namespace win16::gdi::raster
