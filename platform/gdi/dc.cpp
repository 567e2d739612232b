/*
 * Creates, clips, saves and destroys device contexts. A map owns the DC objects, while callers
 * hold handles that dcFromHandle resolves on each call. Drawing is limited by clipRects, a cached
 * result of the visible region, the logical clip and the screen, so code that changes the visible
 * region or the clip must call updateClip afterwards. Window DCs and display DCs share this
 * machinery but have separate release functions.
 */
#include "gdi/dc.h"

#include "gdi/framebuffer.h"
#include "gdi/geometry.h"
#include "gdi/windowdc.h"

#include <algorithm>
#include <map>
#include <strings.h>

namespace win16::gdi {
namespace {

// Owns the DCs. The handle table holds plain pointers to the same objects, which stay put when
// their unique_ptr moves into the map.
std::map<HDC, std::unique_ptr<DC>> dcs;

HDC addDC(HWND hwnd, POINT origin, std::vector<RECT> visible)
{
    if (!running())
        return 0;
    auto dc = std::make_unique<DC>();
    dc->window = hwnd;
    dc->origin = origin;
    dc->visible = std::move(visible);
    dc->state.brush = defaultBrush();
    dc->state.pen = defaultPen();
    dc->state.font = defaultFont();
    dc->updateClip();
    // If no handle is to be had, the local unique_ptr still owns the DC and frees it on return.
    HDC h = handleAlloc(HandleKind::DC, dc.get());
    if (h == 0)
        return 0;
    dc->handle = h;
    dcs.emplace(h, std::move(dc));
    return h;
}

void removeDC(HDC hdc)
{
    // The handle goes first, so that it does not outlive the object it refers to.
    handleFree(hdc);
    dcs.erase(hdc);
}

// Region complexity of a set of clip rectangles, as GetClipBox and IntersectClipRect report it.
int regionType(const std::vector<RECT>& rects)
{
    if (rects.empty())
        return NULLREGION;
    return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

void DC::updateClip()
{
    // The clip is kept in logical coordinates and must be moved to the screen before it can meet
    // the visible region.
    const RECT limit = state.clip ? intersect(toScreen(*state.clip), screenBounds()) : screenBounds();
    clipRects = clippedTo(visible, limit);
}

RECT DC::toScreen(const RECT& logical) const
{
    // Only a shift by the origin, without scaling: with origin (100,50), the point (10,10) becomes
    // (110,60).
    return RECT{coord(logical.left) + origin.x, coord(logical.top) + origin.y, coord(logical.right) + origin.x,
                coord(logical.bottom) + origin.y};
}

std::vector<RECT> DC::clipTo(const RECT& logical) const
{
    return clippedTo(clipRects, toScreen(logical));
}

bool DC::drawsAt(int x, int y) const
{
    return std::any_of(clipRects.begin(), clipRects.end(), [x, y](const RECT& r) { return inside(r, x, y); });
}

DC* dcFromHandle(HDC hdc)
{
    return handleObject<DC>(hdc, HandleKind::DC);
}

bool selectedAnywhere(HGDIOBJ h)
{
    for (const auto& [handle, dc] : dcs) {
        if (dc->state.brush == h || dc->state.pen == h || dc->state.font == h)
            return true;
    }
    return false;
}

void destroyAllDCs()
{
    // Erasing through removeDC here would invalidate the iterator of the loop.
    for (const auto& [h, dc] : dcs)
        handleFree(h);
    dcs.clear();
}

HDC createWindowDC(HWND hwnd, POINT origin, std::vector<RECT> visible)
{
    return addDC(hwnd, origin, std::move(visible));
}

void releaseWindowDC(HDC hdc)
{
    DC* dc = dcFromHandle(hdc);
    // Display DCs are left alone; they end through DeleteDC, which in turn refuses window DCs.
    if (dc != nullptr && dc->window != 0)
        removeDC(hdc);
}

void clipWindowDC(HDC hdc, const RECT& logical)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return;
    // Narrows the visible region itself, so RestoreDC cannot undo it, unlike a clip set by
    // IntersectClipRect.
    dc->visible = clippedTo(dc->visible, dc->toScreen(logical));
    dc->updateClip();
}

HWND windowOfDC(HDC hdc)
{
    DC* dc = dcFromHandle(hdc);
    return dc != nullptr ? dc->window : 0;
}

void forgetWindowDCs(HWND hwnd)
{
    for (const auto& [handle, dc] : dcs) {
        if (dc->window == hwnd) {
            // The DC stays alive and its handle valid, but with an empty region nothing passes its
            // clip. It must still be released.
            dc->visible.clear();
            dc->updateClip();
        }
    }
}

} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

HDC CreateDC(LPCSTR lpszDriver, LPCSTR, LPCSTR, const void*)
{
    if (lpszDriver == nullptr || strcasecmp(lpszDriver, "DISPLAY") != 0)
        return 0;
    return addDC(0, POINT{0, 0}, std::vector<RECT>{screenBounds()});
}

BOOL DeleteDC(HDC hdc)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || dc->window != 0)
        return FALSE;
    removeDC(hdc);
    return TRUE;
}

int SaveDC(HDC hdc)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return 0;
    dc->saved.push_back(dc->state);
    // Levels count from 1, which leaves 0 free to report failure.
    return static_cast<int>(dc->saved.size());
}

// A negative level counts back from the latest save; a positive one names a saved level.
BOOL RestoreDC(HDC hdc, int nSavedDC)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || dc->saved.empty() || nSavedDC == 0)
        return FALSE;
    const int depth = static_cast<int>(dc->saved.size());
    // With three saves, -1 gives 3 + 1 - 1 = level 3, the latest, and -3 gives level 1.
    const int level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > depth)
        return FALSE;
    dc->state = dc->saved[static_cast<std::size_t>(level - 1)];
    // Drops the restored level and those above it: restoring level 2 of 3 leaves one save.
    dc->saved.resize(static_cast<std::size_t>(level - 1));
    dc->updateClip();
    return TRUE;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr)
        return ERROR;
    const RECT r = normalised(left, top, right, bottom);
    // Repeated calls can only shrink the clip; widening it again takes a RestoreDC.
    dc->state.clip = dc->state.clip ? intersect(*dc->state.clip, r) : r;
    dc->updateClip();
    return regionType(dc->clipRects);
}

int GetClipBox(HDC hdc, RECT* lprc)
{
    DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || lprc == nullptr)
        return ERROR;
    // The bounding box is built on the screen and then shifted back by the origin, so the caller
    // gets logical coordinates.
    RECT box{};
    for (const RECT& r : dc->clipRects)
        box = unite(box, r);
    *lprc = isEmpty(box) ? RECT{} : shifted(box, POINT{-dc->origin.x, -dc->origin.y});
    return regionType(dc->clipRects);
}

} // extern "C"
