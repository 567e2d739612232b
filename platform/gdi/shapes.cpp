// Rectangles, lines and single pixels.
#include "gdi/dc.h"
#include "gdi/framebuffer.h"
#include "gdi/geometry.h"
#include "gdi/raster.h"
#include "gdi/syscolors.h"

#include <cstdlib>

namespace win16::gdi {
namespace {

// Whether the n-th pixel of a line is drawn in a pen's dash pattern.
bool penCovers(int style, int n)
{
    switch (style) {
    case PS_DASH:
        return n % 24 < 18;
    case PS_DOT:
        return n % 6 < 3;
    default:
        return true;
    }
}

// The screen square of a pen dot centred on a logical point.
RECT dotSquare(const DC& dc, const Pen& pen, POINT p)
{
    const int left = p.x + dc.origin.x - (pen.width - 1) / 2;
    const int top = p.y + dc.origin.y - (pen.width - 1) / 2;
    return RECT{left, top, left + pen.width, top + pen.width};
}

// Draws one pen dot (a square of the pen's width) centred on a logical point.
void penDot(const DC& dc, const Pen& pen, POINT p)
{
    const std::uint32_t pixel = toPixel(pen.color);
    if (pen.width <= 1) {
        raster::plot(dc.clipRects, p.x + dc.origin.x, p.y + dc.origin.y, pixel);
        return;
    }
    raster::fill(dc.clipRects, dotSquare(dc, pen, p), pixel);
}

// Draws the dot at p after the one at the neighbouring point before: only the column and the
// row that it newly covers, so that a long line in a wide pen costs its length times the pen's
// width and not times its square.
void penStep(const DC& dc, const Pen& pen, POINT before, POINT p)
{
    if (pen.width <= 1) {
        penDot(dc, pen, p);
        return;
    }
    const std::uint32_t pixel = toPixel(pen.color);
    const RECT square = dotSquare(dc, pen, p);
    if (p.x != before.x) {
        const int x = p.x > before.x ? square.right - 1 : square.left;
        raster::fill(dc.clipRects, RECT{x, square.top, x + 1, square.bottom}, pixel);
    }
    if (p.y != before.y) {
        const int y = p.y > before.y ? square.bottom - 1 : square.top;
        raster::fill(dc.clipRects, RECT{square.left, y, square.right, y + 1}, pixel);
    }
}

// A line from one logical point to another, the end point excluded (Bresenham).
void stroke(const DC& dc, POINT from, POINT to)
{
    const Pen& pen = selectedPen(dc);
    if (pen.style == PS_NULL)
        return;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    POINT p = from;
    POINT previous = from;
    bool previousDrawn = false;
    for (int n = 0; p.x != to.x || p.y != to.y; ++n) {
        const bool drawn = penCovers(pen.style, n);
        if (drawn && previousDrawn)
            penStep(dc, pen, previous, p);
        else if (drawn)
            penDot(dc, pen, p);
        previousDrawn = drawn;
        previous = p;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

void frame(const DC& dc, const RECT& area, std::uint32_t pixel)
{
    raster::fill(dc.clipRects, RECT{area.left, area.top, area.right, area.top + 1}, pixel);
    raster::fill(dc.clipRects, RECT{area.left, area.bottom - 1, area.right, area.bottom}, pixel);
    raster::fill(dc.clipRects, RECT{area.left, area.top + 1, area.left + 1, area.bottom - 1}, pixel);
    raster::fill(dc.clipRects, RECT{area.right - 1, area.top + 1, area.right, area.bottom - 1}, pixel);
}

// What FillRect and FrameRect work on: the DC, the area on the screen and the brush's pixel.
// A hollow brush gives a target that paints nothing.
struct BrushTarget {
    const DC* dc;
    RECT area;
    bool paints;
    std::uint32_t pixel;
};

std::optional<BrushTarget> brushTarget(HDC hdc, const RECT* lprc, HBRUSH hbr)
{
    const DC* dc = dcFromHandle(hdc);
    const std::optional<BrushPaint> paint = brushPaint(hbr);
    if (dc == nullptr || lprc == nullptr || !paint)
        return std::nullopt;
    return BrushTarget{dc, dc->toScreen(*lprc), paint->paints, toPixel(paint->color)};
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr)
{
    const std::optional<BrushTarget> target = brushTarget(hdc, lprc, hbr);
    if (!target)
        return 0;
    if (target->paints)
        raster::fill(target->dc->clipRects, target->area, target->pixel);
    return 1;
}

int FrameRect(HDC hdc, const RECT* lprc, HBRUSH hbr)
{
    const std::optional<BrushTarget> target = brushTarget(hdc, lprc, hbr);
    if (!target)
        return 0;
    if (target->paints && !isEmpty(target->area))
        frame(*target->dc, target->area, target->pixel);
    return 1;
}

// The pen outlines the rectangle on its edges (right and bottom exclusive); the brush fills the rest.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return FALSE;
    const RECT area = normalised(coord(left), coord(top), coord(right), coord(bottom));
    if (isEmpty(area))
        return TRUE;
    const Pen& pen = selectedPen(*dc);
    const Brush& brush = selectedBrush(*dc);
    const int inset = pen.style == PS_NULL ? 0 : 1;
    if (!brush.hollow) {
        const RECT inner{area.left + inset, area.top + inset, area.right - inset, area.bottom - inset};
        raster::fill(dc->clipRects, dc->toScreen(inner), toPixel(brush.color));
    }
    if (pen.style == PS_SOLID && pen.width == 1) {
        frame(*dc, dc->toScreen(area), toPixel(pen.color));
        return TRUE;
    }
    const POINT corners[] = {{area.left, area.top}, {area.right - 1, area.top}, {area.right - 1, area.bottom - 1},
                             {area.left, area.bottom - 1}, {area.left, area.top}};
    for (int i = 0; i < 4; ++i)
        stroke(*dc, corners[i], corners[i + 1]);
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* lpPoint)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return FALSE;
    if (lpPoint != nullptr)
        *lpPoint = dc->state.position;
    dc->state.position = POINT{coord(x), coord(y)};
    return TRUE;
}

DWORD MoveTo(HDC hdc, int x, int y)
{
    POINT previous{};
    if (!MoveToEx(hdc, x, y, &previous))
        return 0;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL LineTo(HDC hdc, int x, int y)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return FALSE;
    const POINT to{coord(x), coord(y)};
    stroke(*dc, dc->state.position, to);
    dc->state.position = to;
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return CLR_INVALID;
    const int sx = coord(x) + dc->origin.x;
    const int sy = coord(y) + dc->origin.y;
    if (!dc->drawsAt(sx, sy))
        return CLR_INVALID;
    raster::plot(dc->clipRects, sx, sy, toPixel(color & 0x00FFFFFF));
    return color & 0x00FFFFFF;
}

// Pixels outside the DC's clip cannot be read.
COLORREF GetPixel(HDC hdc, int x, int y)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return CLR_INVALID;
    const int sx = coord(x) + dc->origin.x;
    const int sy = coord(y) + dc->origin.y;
    return dc->drawsAt(sx, sy) ? fromPixel(screen().row(sy)[sx]) : CLR_INVALID;
}

} // extern "C"
