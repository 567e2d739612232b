// Pixel operations on the screen framebuffer in screen coordinates, each limited to a set of
// clip rectangles and marking what it changes as dirty.
#pragma once

#include "win16/types.h"

#include <cstdint>
#include <span>

namespace win16::gdi::raster {

using Clip = std::span<const RECT>;

void fill(Clip clip, const RECT& area, std::uint32_t pixel);
void plot(Clip clip, int x, int y, std::uint32_t pixel);
// Inverts the given bits of one pixel (focus rectangles: drawing twice restores).
void invert(Clip clip, int x, int y, std::uint32_t mask);
// Draws pixel over the area with the coverage of an 8-bit mask (glyphs), row pitch in bytes.
void blendMask(Clip clip, int x, int y, int width, int height, const std::uint8_t* mask, int pitch,
               std::uint32_t pixel);
// Draws 0xAARRGGBB pixels blended by their alpha (icons).
void blendImage(Clip clip, int x, int y, int width, int height, const std::uint32_t* image);

} // namespace win16::gdi::raster
