// The 3-D edges of the grey look and the dotted focus rectangle.
#include "gdi/dc.h"
#include "gdi/framebuffer.h"
#include "gdi/geometry.h"
#include "gdi/raster.h"
#include "gdi/syscolors.h"
#include "win16/user.h"

namespace win16::gdi {
namespace {

constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kDarkShadow = RGB(0, 0, 0);

struct EdgeColours {
    COLORREF topLeft;
    COLORREF bottomRight;
};

EdgeColours outerColours(UINT edge)
{
    if (edge & BDR_SUNKENOUTER)
        return {*sysColor(COLOR_BTNSHADOW), *sysColor(COLOR_BTNHIGHLIGHT)};
    return {kLight, kDarkShadow};
}

EdgeColours innerColours(UINT edge)
{
    if (edge & BDR_SUNKENINNER)
        return {kDarkShadow, kLight};
    return {*sysColor(COLOR_BTNHIGHLIGHT), *sysColor(COLOR_BTNSHADOW)};
}

// One ring of an edge on the border of a screen rectangle; the bottom-right colour owns the
// corners it shares with the top-left one, as in the classic look.
void ring(const DC& dc, const RECT& r, EdgeColours colours, UINT flags)
{
    const std::uint32_t tl = toPixel(colours.topLeft);
    const std::uint32_t br = toPixel(colours.bottomRight);
    if (flags & BF_TOP)
        raster::fill(dc.clipRects, RECT{r.left, r.top, r.right - 1, r.top + 1}, tl);
    if (flags & BF_LEFT)
        raster::fill(dc.clipRects, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, tl);
    if (flags & BF_BOTTOM)
        raster::fill(dc.clipRects, RECT{r.left, r.bottom - 1, r.right, r.bottom}, br);
    if (flags & BF_RIGHT)
        raster::fill(dc.clipRects, RECT{r.right - 1, r.top, r.right, r.bottom}, br);
}

// The next ring inside, moved in on the sides that were drawn.
RECT insideRing(const RECT& r, UINT flags)
{
    return RECT{r.left + ((flags & BF_LEFT) ? 1 : 0), r.top + ((flags & BF_TOP) ? 1 : 0),
                r.right - ((flags & BF_RIGHT) ? 1 : 0), r.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

BOOL DrawEdge(HDC hdc, RECT* lprc, UINT edge, UINT flags)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || lprc == nullptr)
        return FALSE;
    RECT r = dc->toScreen(*lprc);
    if (isEmpty(r))
        return TRUE;
    if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
        ring(*dc, r, outerColours(edge), flags);
        r = insideRing(r, flags);
    }
    if ((edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) && !isEmpty(r))
        ring(*dc, r, innerColours(edge), flags);
    return TRUE;
}

// Every other pixel of the border inverted, so that drawing it again removes it.
void DrawFocusRect(HDC hdc, const RECT* lprc)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || lprc == nullptr)
        return;
    const RECT r = dc->toScreen(*lprc);
    if (isEmpty(r))
        return;
    const auto dot = [&](int x, int y) {
        if ((x - r.left + y - r.top) % 2 == 0)
            raster::invert(dc->clipRects, x, y, 0x00FFFFFF);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top)
            dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left)
            dot(r.right - 1, y);
    }
}

} // extern "C"
