// The update area of windows: invalidation, validation, WM_PAINT and BeginPaint/EndPaint.
#include "gdi/windowdc.h"
#include "user/caret.h"
#include "user/rect_math.h"
#include "user/windows.h"
#include "win16.h"

namespace win16::user {
namespace {

RECT clientBounds(const Window& w)
{
    return RECT{0, 0, width(w.client), height(w.client)};
}

// The update area is a single rectangle, so it may cover more than what was invalidated: (0, 0,
// 10, 10) and (50, 50, 60, 60) join to (0, 0, 60, 60). A request to erase stays in force when a
// later call does not ask for it. An area outside the client area changes nothing.
void addUpdate(Window& w, const RECT& clientArea, bool erase)
{
    RECT r = intersect(clientArea, clientBounds(w));
    if (isEmpty(r))
        return;
    w.update = unite(w.update, r);
    w.updatePending = true;
    w.erasePending = w.erasePending || erase;
}

void clearUpdate(Window& w)
{
    w.update = RECT{};
    w.updatePending = false;
    w.erasePending = false;
}

// Marks a window and its descendants where they meet a rectangle in screen coordinates. Nothing is
// painted here; the flags are picked up by findPaint, UpdateWindow and BeginPaint.
void invalidateIn(Window& w, const RECT& screen)
{
    if (!isShown(w))
        return;
    RECT wr = screenWindowRect(w);
    if (isEmpty(intersect(wr, screen)))
        return;
    bool touched = false;
    // A window whose visible parts all miss the area is not marked itself, but its children are
    // still visited.
    for (const RECT& part : visibleRegion(w, false))
        touched = touched || !isEmpty(intersect(part, screen));
    if (touched) {
        RECT client = screenClientRect(w);
        RECT inClient = intersect(screen, client);
        // If part of the area falls outside the client area, it may lie on the frame, so the frame
        // is marked too.
        if (!EqualRect(&inClient, &screen) || isEmpty(client))
            w.ncPaintPending = true;
        addUpdate(w, offset(inClient, -client.left, -client.top), true);
    }
    for (HWND child : w.children)
        invalidateIn(*windowFromHandle(child), screen);
}

// A parent that does not clip its children paints over them: they must paint again, frames and
// all, after it. Done when the area is invalidated and again when it is painted, since a child
// may have painted in between (a scroll bar redrawn at once) and would be lost under the parent.
void invalidateChildrenUnder(const Window& w, const RECT& clientArea)
{
    // With WS_CLIPCHILDREN the parent's painting leaves the children alone, so they need no
    // repaint.
    if ((w.style & WS_CLIPCHILDREN) || !isShown(w) || isEmpty(clientArea))
        return;
    const RECT client = screenClientRect(w);
    const RECT screenArea = offset(clientArea, client.left, client.top);
    for (HWND child : w.children)
        invalidateIn(*windowFromHandle(child), screenArea);
}

// The children of a window, or the top-level windows for 0; nullptr when the window went away.
const std::vector<HWND>* childrenOf(HWND parent)
{
    if (!parent)
        return &topLevelWindows();
    const Window* w = windowFromHandle(parent);
    return w ? &w->children : nullptr;
}

// Parents before their children, in Z order. WM_NCPAINT may create or destroy windows, so the
// list is looked up afresh at every step.
HWND findPaint(HWND parent, const Task* task)
{
    for (std::size_t i = 0;; ++i) {
        const std::vector<HWND>* list = childrenOf(parent);
        if (!list || i >= list->size())
            return 0;
        const HWND h = (*list)[i];
        Window* w = windowFromHandle(h);
        if (!w || !isShown(*w))
            continue;
        // Windows of other tasks are passed over, but the search still goes down into their
        // children, which may belong to this task.
        if (w->task == task) {
            if (w->ncPaintPending)
                redrawFrame(*w);
            // The frame was painted by sending a message, whose handler may have destroyed the
            // window. The old pointer cannot be trusted until the handle has been looked up again.
            w = windowFromHandle(h);
            if (!w)
                continue;
            if (w->updatePending)
                return h;
        }
        if (HWND child = findPaint(h, task))
            return child;
    }
}

} // namespace

void invalidateScreenArea(const RECT& screen)
{
    if (isEmpty(screen))
        return;
    if (Window* d = desktop())
        invalidateIn(*d, screen);
    // Walks a copy of the list of top-level windows.
    std::vector<HWND> windows = topLevelWindows();
    for (HWND h : windows)
        invalidateIn(*windowFromHandle(h), screen);
    paintDesktop();
}

void redrawFrame(Window& w)
{
    // Cleared before the message is sent, so that a mark set while WM_NCPAINT is handled survives
    // for another round.
    w.ncPaintPending = false;
    if (isShown(w))
        SendMessage(w.handle, WM_NCPAINT, 0, 0);
}

HWND nextWindowToPaint(const Task* task)
{
    return findPaint(0, task);
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

BOOL InvalidateRect(HWND hwnd, const RECT* lpRect, BOOL bErase)
{
    if (!hwnd) {
        invalidateScreenArea(RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        return TRUE;
    }
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return FALSE;
    const RECT area = intersect(lpRect ? *lpRect : clientBounds(*w), clientBounds(*w));
    addUpdate(*w, area, bErase != 0);
    // The desktop is drawn at once instead of waiting for a WM_PAINT.
    if (w == desktop()) {
        paintDesktop();
        return TRUE;
    }
    invalidateChildrenUnder(*w, area);
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* lpRect)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return FALSE;
    // Has an effect only when the rectangle covers the whole update area. With (0, 0, 50, 50)
    // pending, validating (0, 0, 50, 20) leaves all of it to be painted, yet the call returns
    // TRUE.
    const RECT kept = lpRect ? intersect(w->update, *lpRect) : w->update;
    if (EqualRect(&kept, &w->update))
        clearUpdate(*w);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* lpRect, BOOL bErase)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return FALSE;
    // The rectangle is reported before the erasing below, whose handler may change the update area
    // or destroy the window.
    if (lpRect)
        *lpRect = w->updatePending ? w->update : RECT{};
    if (bErase && w->updatePending && w->erasePending) {
        HDC hdc = GetDC(hwnd);
        win16::gdi::clipWindowDC(hdc, w->update);
        const bool erased = SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) != 0;
        ReleaseDC(hwnd, hdc);
        w = windowFromHandle(hwnd);
        if (!w)
            return FALSE;
        // If the handler returned 0 the background is still due, and BeginPaint will ask for it
        // again.
        if (erased)
            w->erasePending = false;
    }
    return w->updatePending ? TRUE : FALSE;
}

void UpdateWindow(HWND hwnd)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || !isShown(*w))
        return;
    if (w->ncPaintPending)
        redrawFrame(*w);
    // The frame's handler may have destroyed the window, so the handle is checked before w is
    // used. WM_PAINT is then sent directly and handled before this call returns.
    if (windowFromHandle(hwnd) && w->updatePending)
        SendMessage(hwnd, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpPaint)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || !lpPaint)
        return 0;
    if (w->ncPaintPending)
        redrawFrame(*w);
    if (!windowFromHandle(hwnd))
        return 0;
    const RECT area = w->updatePending ? w->update : RECT{};
    const bool erase = w->updatePending && w->erasePending;
    // The area and erase flag are saved and cleared before WM_ERASEBKGND is sent. Anything
    // invalidated from here on counts towards the next WM_PAINT instead of being lost.
    clearUpdate(*w);
    invalidateChildrenUnder(*w, area);
    *lpPaint = PAINTSTRUCT{};
    caretBeforePaint();
    HDC hdc = GetDC(hwnd);
    if (!hdc)
        return 0;
    win16::gdi::clipWindowDC(hdc, area);
    lpPaint->hdc = hdc;
    lpPaint->rcPaint = area;
    // fErase is TRUE only when erasing was due and the handler returned 0, which leaves the
    // background to the program.
    lpPaint->fErase = erase && !SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) ? TRUE : FALSE;
    return hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint && lpPaint->hdc)
        ReleaseDC(hwnd, lpPaint->hdc);
    // Pairs with caretBeforePaint in BeginPaint and runs even when there is no DC to release.
    caretAfterPaint();
}

} // extern "C"
