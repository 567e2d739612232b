// The screen: one 32-bit framebuffer (0x00RRGGBB per pixel) that every window draws into.
#pragma once

#include "win16/types.h"

#include <cstdint>
#include <vector>

namespace win16::gdi {

struct Framebuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

Framebuffer& screen();
void resizeScreen(int width, int height);

// Area changed since the driver last showed the screen (union of damaged rectangles).
void markDirty(const RECT& r);
bool takeDirty(RECT& r);

constexpr std::uint32_t toPixel(COLORREF c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF fromPixel(std::uint32_t p)
{
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

} // namespace win16::gdi
