// The active top-level window: SetActiveWindow, and a new active window when the old one goes.
#include "user/geometry.h"
#include "user/input.h"

namespace win16::user {
namespace {

HWND active = 0;

LPARAM activateParam(HWND other, HWND self)
{
    return MAKELPARAM(other, IsIconic(self) ? 1 : 0);
}

bool canBecomeActive(const Window& w, HWND leaving)
{
    return w.handle != leaving && !w.destroying && !w.parent && (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) &&
           w.handle != GetDesktopWindow();
}

// The window that takes over from an active window that goes away: its owner, else the
// topmost other top-level window that can be active.
HWND successor(HWND leaving, HWND owner)
{
    const Window* o = windowFromHandle(owner);
    if (o && canBecomeActive(*o, leaving))
        return owner;
    for (HWND h : topLevelWindows()) {
        const Window* w = windowFromHandle(h);
        if (w && canBecomeActive(*w, leaving))
            return h;
    }
    return 0;
}

} // namespace

HWND activeWindow()
{
    return windowFromHandle(active) ? active : 0;
}

void activate(HWND hwnd, WPARAM how)
{
    Window* top = topLevelOf(windowFromHandle(hwnd));
    // A window that went away (during WM_MOUSEACTIVATE, say) takes no activation from another.
    if (hwnd && !top)
        return;
    hwnd = top ? top->handle : 0;
    if (hwnd == activeWindow())
        return;
    if (top && sysModalWindow() && !insideSysModal(*top))
        return;
    HWND old = activeWindow();
    active = hwnd;
    if (old) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, activateParam(hwnd, old));
    }
    if (!windowFromHandle(hwnd)) {
        moveFocus(0);
        return;
    }
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessage(hwnd, WM_ACTIVATE, how, activateParam(old, hwnd));
    // The window's own WM_ACTIVATE may have put the focus on one of its children.
    const Window* w = windowFromHandle(hwnd);
    if (!w || active != hwnd)
        return;
    const Window* focus = windowFromHandle(focusWindow());
    if (!focus || !isInside(*focus, hwnd))
        moveFocus(takesInput(*w) ? hwnd : 0);
}

bool activateNext(HWND current)
{
    const Window* w = windowFromHandle(current);
    HWND next = successor(current, w ? w->owner : 0);
    if (next)
        activate(next, WA_ACTIVE);
    return next != 0;
}

void activateSuccessor(HWND leaving)
{
    if (!activateNext(leaving) && activeWindow() == leaving)
        activate(0, WA_INACTIVE);
}

void forgetActiveWindow(HWND hwnd)
{
    if (active != hwnd)
        return;
    active = 0;
    activateSuccessor(hwnd);
}

void forgetActivation()
{
    active = 0;
}

} // namespace win16::user

extern "C" {

HWND SetActiveWindow(HWND hwnd)
{
    HWND previous = win16::user::activeWindow();
    if (win16::user::windowFromHandle(hwnd))
        win16::user::activate(hwnd, WA_ACTIVE);
    return previous;
}

HWND GetActiveWindow()
{
    return win16::user::activeWindow();
}

} // extern "C"
