// The keyboard focus: SetFocus and GetFocus. A focus on a child activates its top-level window.
#include "user/geometry.h"
#include "user/input.h"

namespace win16::user {
namespace {

// Keeps a single focus handle and moves it from window to window, with a message to each side.
// SetFocus activates the top-level window first and then hands over to moveFocus. The handle may
// outlive its window, so readers go through focusWindow, which turns a stale one into 0.
HWND focus = 0;

} // namespace

HWND focusWindow()
{
    return windowFromHandle(focus) ? focus : 0;
}

void moveFocus(HWND to)
{
    HWND from = focusWindow();
    if (from == to)
        return;
    if (from)
        SendMessage(from, WM_KILLFOCUS, to, 0);
    // Looked up only after WM_KILLFOCUS, whose handler may destroy the new window; the focus is
    // then 0.
    focus = windowFromHandle(to) ? to : 0;
    if (focus)
        SendMessage(focus, WM_SETFOCUS, from, 0);
}

bool isInside(const Window& w, HWND ancestor)
{
    for (const Window* p = &w; p; p = windowFromHandle(p->parent))
        if (p->handle == ancestor)
            return true;
    return false;
}

void forgetFocus(HWND hwnd)
{
    if (focus == hwnd)
        focus = 0;
}

void resetFocus()
{
    focus = 0;
    forgetActivation();
    forgetSysModal(sysModalWindow());
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND SetFocus(HWND hwnd)
{
    HWND previous = focusWindow();
    if (!hwnd) {
        moveFocus(0);
        return previous;
    }
    Window* w = windowFromHandle(hwnd);
    if (!w || !takesInput(*w))
        return 0;
    Window* top = topLevelOf(w);
    if (top && top->handle != activeWindow())
        activate(top->handle, WA_ACTIVE);
    // Activation can run window procedures, and one of them may destroy the window.
    if (windowFromHandle(hwnd))
        moveFocus(hwnd);
    return previous;
}

HWND GetFocus()
{
    return focusWindow();
}

} // extern "C"
