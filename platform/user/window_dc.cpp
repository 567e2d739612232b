// Device contexts of windows: GetDC, GetWindowDC, ReleaseDC. GetDC(0) draws on the whole screen.
#include "gdi/framebuffer.h"
#include "gdi/windowdc.h"
#include "user/rect_math.h"
#include "user/window.h"
#include "win16.h"

using namespace win16::user;

extern "C" {

// Makes each window DC from an origin and a list of visible rectangles, both in screen
// coordinates; GetDC uses the client area, GetWindowDC the whole window.
HDC GetDC(HWND hwnd)
{
    if (!hwnd) {
        const auto& fb = win16::gdi::screen();
        // One rectangle covers the full screen instead of the desktop's visible region, so windows
        // above the desktop aren't cut out.
        return win16::gdi::createWindowDC(GetDesktopWindow(), POINT{0, 0}, {RECT{0, 0, fb.width, fb.height}});
    }
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    RECT c = screenClientRect(*w);
    return win16::gdi::createWindowDC(hwnd, POINT{c.left, c.top}, visibleRegion(*w, true));
}

HDC GetWindowDC(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    RECT r = screenWindowRect(*w);
    return win16::gdi::createWindowDC(hwnd, POINT{r.left, r.top}, visibleRegion(*w, false));
}

int ReleaseDC(HWND hwnd, HDC hdc)
{
    // GetDC(0) records the desktop as the DC's window, so 0 must become that handle before the
    // comparison.
    if (!hwnd)
        hwnd = GetDesktopWindow();
    if (!hdc || !hwnd || win16::gdi::windowOfDC(hdc) != hwnd)
        return 0;
    win16::gdi::releaseWindowDC(hdc);
    return 1;
}

} // extern "C"
