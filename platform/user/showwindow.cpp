// ShowWindow: showing, hiding, minimising, maximising and restoring; visibility queries.
#include "user/geometry.h"
#include "user/metrics.h"
#include "user/nonclient.h"
#include "user/rect_math.h"
#include "user/task.h"
#include "win16.h"

namespace win16::user {
namespace {

// Moves a window between its normal, minimised, maximised and hidden states. ShowWindow picks the
// state, and maximise, minimise and restore change the style bits before place hands the new
// rectangle to SetWindowPos. restoreRect holds the normal rectangle while the window is in another
// state, and restoreMaximized records that an icon came from a maximised window. Messages sent on
// the way may destroy the window, so its handle is checked again after some of them.
constexpr int kIconSlotWidth = metrics::kIcon + 40;
constexpr int kIconMargin = 8;

// The area a window is maximised in: the screen, or its parent's client area.
RECT maximisingArea(const Window& w)
{
    const Window* parent = windowFromHandle(w.parent);
    if (parent)
        return RECT{0, 0, width(parent->client), height(parent->client)};
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

bool slotTaken(const Window& w, const RECT& slot)
{
    for (HWND h : siblingsOf(w)) {
        const Window* other = windowFromHandle(h);
        // Only a minimised sibling exactly on the slot takes it; an icon that has been moved
        // elsewhere frees its place.
        if (other != &w && (other->style & WS_MINIMIZE) && EqualRect(&other->rect, &slot))
            return true;
    }
    return false;
}

// The first free icon place along the bottom of the screen (or of the parent's client area).
RECT iconSlot(const Window& w)
{
    RECT area = maximisingArea(w);
    int top = area.bottom - metrics::kIcon - kIconMargin;
    for (int i = 0;; ++i) {
        int left = area.left + kIconMargin + i * kIconSlotWidth;
        RECT slot{left, top, left + metrics::kIcon, top + metrics::kIcon};
        // The last place that fits across the area is returned even if taken, which ends the
        // search when the row is full.
        if (!slotTaken(w, slot) || left + kIconSlotWidth > area.right)
            return slot;
    }
}

void rememberNormalRect(Window& w)
{
    // Saves the rectangle only from the normal state; otherwise the icon's or the maximised
    // rectangle would replace the one to go back to.
    if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE)))
        w.restoreRect = w.rect;
}

RECT maximisedRect(Window& w)
{
    MINMAXINFO mmi = minMaxInfo(w);
    return RECT{mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxPosition.x + mmi.ptMaxSize.x,
                mmi.ptMaxPosition.y + mmi.ptMaxSize.y};
}

void place(Window& w, const RECT& r, UINT flags)
{
    // The style bits have just changed and the frame depends on them, hence SWP_FRAMECHANGED.
    SetWindowPos(w.handle, HWND_TOP, r.left, r.top, width(r), height(r), flags | SWP_FRAMECHANGED);
}

void maximise(Window& w, UINT flags)
{
    const HWND hwnd = w.handle;
    const RECT target = maximisedRect(w);
    // Working out the target sent WM_GETMINMAXINFO, and w is no longer valid if the window was
    // destroyed in its answer.
    if (!windowFromHandle(hwnd))
        return;
    rememberNormalRect(w);
    w.style = (w.style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    place(w, target, flags);
}

void minimise(Window& w, UINT flags)
{
    // An icon keeps its slot, and restoreMaximized is not overwritten.
    if (w.style & WS_MINIMIZE) {
        SetWindowPos(w.handle, 0, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        return;
    }
    // This line and the next read the old style bits, so they must come before the change.
    w.restoreMaximized = (w.style & WS_MAXIMIZE) != 0;
    rememberNormalRect(w);
    w.style = (w.style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    place(w, iconSlot(w), flags);
}

void restore(Window& w, UINT flags)
{
    // A window that was maximised, then minimised, comes back maximised first; a second restore
    // takes it to restoreRect. That rectangle survives because WS_MINIMIZE is still set when
    // maximise runs.
    if ((w.style & WS_MINIMIZE) && w.restoreMaximized) {
        w.restoreMaximized = false;
        maximise(w, flags);
        return;
    }
    if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        SetWindowPos(w.handle, HWND_TOP, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE);
        return;
    }
    w.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    place(w, w.restoreRect, flags);
}

} // namespace

// Fills in the default limits and lets the window change them through WM_GETMINMAXINFO. The
// maximised size exceeds the area by the frame on every side: with a frame of 4 and an area of 640
// by 480, it is 648 by 488 at (-4, -4), so the borders fall outside.
MINMAXINFO minMaxInfo(Window& w)
{
    RECT area = maximisingArea(w);
    int frame = frameThickness(w.style, w.exStyle);
    MINMAXINFO mmi{};
    mmi.ptMaxSize = POINT{width(area) + 2 * frame, height(area) + 2 * frame};
    mmi.ptMaxPosition = POINT{area.left - frame, area.top - frame};
    mmi.ptMinTrackSize = POINT{metrics::kMinTrackWidth, metrics::kMinTrackHeight};
    mmi.ptMaxTrackSize = mmi.ptMaxSize;
    SendMessage(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    return mmi;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

BOOL ShowWindow(HWND hwnd, int nCmdShow)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || w == desktop())
        return FALSE;
    const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool hide = nCmdShow == SW_HIDE;
    // True only when the visibility is about to change: showing a visible window or hiding a
    // hidden one sends no WM_SHOWWINDOW.
    if (hide != !wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, hide ? FALSE : TRUE, 0);
        if (!windowFromHandle(hwnd))
            return wasVisible;
    }
    const bool noActivate = nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE ||
                            nCmdShow == SW_SHOWMINNOACTIVE || nCmdShow == SW_MINIMIZE;
    // Showing a child keeps its place among its siblings (a dialog's controls stay in creation
    // order); a top-level window comes to the top.
    const UINT keepOrder = w->parent ? SWP_NOZORDER : 0;
    const UINT show = SWP_SHOWWINDOW | keepOrder | (noActivate ? SWP_NOACTIVATE : 0);
    switch (nCmdShow) {
    case SW_HIDE:
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SW_SHOWMAXIMIZED:
        maximise(*w, show);
        break;
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        minimise(*w, show);
        break;
    case SW_MINIMIZE:
        // The icon hands the activation on to the next top-level window, if there is one.
        minimise(*w, show);
        // The handle is checked first, since the window may have gone while it was being
        // minimised.
        if (windowFromHandle(hwnd) && GetActiveWindow() == hwnd)
            activateNext(hwnd);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
        restore(*w, show);
        break;
    default:
        // Other commands show the window in its present state, so an icon stays an icon. Without
        // activation it also keeps its place in the order.
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, show | SWP_NOMOVE | SWP_NOSIZE | (noActivate ? SWP_NOZORDER : 0));
        break;
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    return w && isShown(*w) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    // A maximised window that is then minimised does not count, because minimise clears
    // WS_MAXIMIZE.
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

} // extern "C"
