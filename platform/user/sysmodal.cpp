// The system-modal window: while it exists, no other window accepts input.
#include "user/input.h"

namespace win16::user {
namespace {

// Keeps one handle for the whole layer and looks it up again at each use, so the input tests stop
// restricting anything once that window is gone.
HWND sysModal = 0;

} // namespace

HWND sysModalWindow()
{
    return windowFromHandle(sysModal) ? sysModal : 0;
}

bool insideSysModal(const Window& w)
{
    HWND modal = sysModalWindow();
    return !modal || isInside(w, modal);
}

bool takesInput(const Window& w)
{
    // One disabled ancestor blocks everything below it; the climb follows parents, not owners.
    for (const Window* p = &w; p; p = windowFromHandle(p->parent))
        if (p->style & WS_DISABLED)
            return false;
    return insideSysModal(w);
}

void forgetSysModal(HWND hwnd)
{
    if (sysModal == hwnd)
        sysModal = 0;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND SetSysModalWindow(HWND hwnd)
{
    HWND previous = sysModalWindow();
    if (!windowFromHandle(hwnd))
        return previous;
    // Stored before activation, so input tests made while activate runs already use the new
    // window.
    sysModal = hwnd;
    activate(hwnd, WA_ACTIVE);
    return previous;
}

HWND GetSysModalWindow()
{
    return sysModalWindow();
}

} // extern "C"
