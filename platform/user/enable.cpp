// EnableWindow and IsWindowEnabled. A window that is disabled loses the focus and the capture.
#include "user/input.h"

using namespace win16::user;

extern "C" {

// Flips WS_DISABLED on a window and reports whether it was disabled before the call; disabling
// first takes the focus and the capture away from the window and its descendants.
BOOL EnableWindow(HWND hwnd, BOOL bEnable)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return FALSE;
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Already in the requested state, so no WM_ENABLE goes out.
    if ((bEnable != FALSE) != (wasDisabled != FALSE))
        return wasDisabled;
    if (!bEnable) {
        const Window* focus = windowFromHandle(focusWindow());
        if (focus && isInside(*focus, hwnd))
            moveFocus(0);
        releaseCaptureInside(hwnd);
        // The WM_KILLFOCUS handler may have destroyed the window, so the handle is looked up
        // again.
        w = windowFromHandle(hwnd);
        if (!w)
            return wasDisabled;
    }
    w->style = bEnable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    SendMessage(hwnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

} // extern "C"
