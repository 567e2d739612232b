// Rectangle arithmetic of the GDI: right and bottom edges exclusive, as everywhere in the layer.
#pragma once

#include "win16/types.h"

#include <algorithm>
#include <span>
#include <vector>

namespace win16::gdi {

constexpr bool isEmpty(const RECT& r)
{
    return r.left >= r.right || r.top >= r.bottom;
}

constexpr RECT intersect(const RECT& a, const RECT& b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return isEmpty(r) ? RECT{} : r;
}

// The bounding box of two rectangles; an empty one adds nothing.
constexpr RECT unite(const RECT& a, const RECT& b)
{
    if (isEmpty(a))
        return isEmpty(b) ? RECT{} : b;
    if (isEmpty(b))
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

constexpr RECT shifted(const RECT& r, POINT by)
{
    return RECT{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

constexpr bool inside(const RECT& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A rectangle given by any two corners, with left <= right and top <= bottom.
constexpr RECT normalised(int left, int top, int right, int bottom)
{
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Logical coordinates are 16-bit values; larger ones are pinned to that range.
constexpr int coord(int v)
{
    return std::clamp(v, -0x8000, 0x7FFF);
}

// The non-empty parts of a set of rectangles inside a limit.
inline std::vector<RECT> clippedTo(std::span<const RECT> rects, const RECT& limit)
{
    std::vector<RECT> out;
    for (const RECT& r : rects) {
        const RECT inner = intersect(r, limit);
        if (!isEmpty(inner))
            out.push_back(inner);
    }
    return out;
}

// The whole screen framebuffer.
RECT screenBounds();

} // namespace win16::gdi
