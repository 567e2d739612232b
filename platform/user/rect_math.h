// Rectangle arithmetic for the USER modules, on top of the GDI's (right and bottom exclusive).
#pragma once

#include "gdi/geometry.h"

#include <algorithm>
#include <vector>

namespace win16::user {

using gdi::inside;
using gdi::intersect;
using gdi::isEmpty;
using gdi::unite;

constexpr RECT offset(const RECT& r, int dx, int dy)
{
    return gdi::shifted(r, POINT{dx, dy});
}

// The rectangle of a window at (x, y) with the size (cx, cy). Positions and sizes are 16-bit
// values, as the messages that report them (WM_MOVE, WM_SIZE) are; larger requests are held to
// that range, so no sum of them overflows.
constexpr RECT placedRect(int x, int y, int cx, int cy)
{
    const int left = gdi::coord(x), top = gdi::coord(y);
    return RECT{left, top, left + std::clamp(cx, 0, 0x7FFF), top + std::clamp(cy, 0, 0x7FFF)};
}

constexpr int width(const RECT& r)
{
    return r.right - r.left;
}

constexpr int height(const RECT& r)
{
    return r.bottom - r.top;
}

// Removes a rectangle from a set of disjoint rectangles, keeping them disjoint.
inline void subtract(std::vector<RECT>& region, const RECT& cut)
{
    if (isEmpty(cut))
        return;
    std::vector<RECT> out;
    out.reserve(region.size() + 4);
    for (const RECT& r : region) {
        RECT inner = intersect(r, cut);
        if (isEmpty(inner)) {
            out.push_back(r);
            continue;
        }
        if (r.top < inner.top)
            out.push_back(RECT{r.left, r.top, r.right, inner.top});
        if (inner.bottom < r.bottom)
            out.push_back(RECT{r.left, inner.bottom, r.right, r.bottom});
        if (r.left < inner.left)
            out.push_back(RECT{r.left, inner.top, inner.left, inner.bottom});
        if (inner.right < r.right)
            out.push_back(RECT{inner.right, inner.top, r.right, inner.bottom});
    }
    region = std::move(out);
}

} // namespace win16::user
