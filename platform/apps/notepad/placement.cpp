/*
 * Reads a window's outer rectangle and uses that size to hold a requested position within the
 * screen.
 */
#include "apps/notepad/placement.h"

#include <algorithm>

namespace notepad {

SIZE windowSize(HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

void moveWithinScreen(HWND hwnd, int x, int y)
{
    const SIZE size = windowSize(hwnd);
    // A window wider than the screen gets an upper limit of 0, which keeps the clamp's range
    // valid: 700 wide on a 640 screen gives x = 0.
    x = std::clamp(x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - size.cx));
    y = std::clamp(y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - size.cy));
    SetWindowPos(hwnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace notepad
