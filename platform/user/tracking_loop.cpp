// The modal loops of the frame take the mouse and keys from the queue with PeekMessage and
// dispatch every other message as usual.
#include "user/tracking_loop.h"

#include "win16.h"

namespace win16::user {
namespace {

bool isTrackingInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_KEYDOWN ||
           message == WM_SYSKEYDOWN;
}

} // namespace

bool nextTrackingInput(HWND hwnd, MSG& msg)
{
    for (;;) {
        if (!IsWindow(hwnd) || GetCapture() != hwnd)
            return false;
        if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (isTrackingInput(msg.message))
            return true;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

CaptureScope::CaptureScope(HWND hwnd) : owner(hwnd)
{
    SetCapture(hwnd);
}

CaptureScope::~CaptureScope()
{
    if (GetCapture() == owner)
        ReleaseCapture();
}

} // namespace win16::user
