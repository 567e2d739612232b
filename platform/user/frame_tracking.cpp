// Modal loops of the frame: moving and sizing a window, pressing a caption button.
#include "user/frame_tracking.h"

#include "user/geometry.h"
#include "user/nonclient.h"
#include "user/rect_math.h"
#include "user/tracking_loop.h"
#include "win16.h"

#include <algorithm>

namespace win16::user {
namespace {

// Runs the modal loops that follow a press on a window's frame. Each takes the capture for its own
// lifetime and pulls input until a button release or a key ends it. Moving and sizing work out
// every rectangle from the one at the start, so clamping errors don't add up and Escape can put
// the window back. The caption button loop only repaints the frame and tells the caller whether
// the press counts.
constexpr int kKeyStep = 8;

bool movesLeft(LRESULT hit)
{
    return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
}
bool movesRight(LRESULT hit)
{
    return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
}
bool movesTop(LRESULT hit)
{
    return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
}
bool movesBottom(LRESULT hit)
{
    return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
}

// The window rectangle after the cursor moved by (dx, dy) from the start, within the
// window's tracking sizes.
RECT trackedRect(const RECT& start, LRESULT hit, int dx, int dy, const MINMAXINFO& mmi)
{
    if (hit == HTCAPTION)
        return offset(start, dx, dy);
    RECT r = start;
    // The upper bound is raised to the lower one because std::clamp is undefined when they cross;
    // the minimum then wins.
    auto clampSize = [](int size, LONG low, LONG high) { return std::clamp(size, int(low), std::max(int(low), int(high))); };
    // The size is clamped and the opposite edge stays put: with left 100, right 300, dx 150 and a
    // minimum of 120, the width 50 becomes 120 and left stops at 180.
    if (movesLeft(hit))
        r.left = r.right - clampSize(width(start) - dx, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
    if (movesRight(hit))
        r.right = r.left + clampSize(width(start) + dx, mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x);
    if (movesTop(hit))
        r.top = r.bottom - clampSize(height(start) - dy, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
    if (movesBottom(hit))
        r.bottom = r.top + clampSize(height(start) + dy, mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y);
    return r;
}

void placeAt(HWND hwnd, const RECT& r)
{
    SetWindowPos(hwnd, 0, r.left, r.top, width(r), height(r), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Arrow keys move the cursor's stand-in by a step; true for an arrow.
bool arrowStep(WPARAM vk, POINT& delta)
{
    switch (vk) {
    case VK_LEFT:
        delta.x -= kKeyStep;
        return true;
    case VK_RIGHT:
        delta.x += kKeyStep;
        return true;
    case VK_UP:
        delta.y -= kKeyStep;
        return true;
    case VK_DOWN:
        delta.y += kKeyStep;
        return true;
    default:
        return false;
    }
}

} // namespace

void trackMoveSize(HWND hwnd, LRESULT hit, POINT start)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || (w->style & WS_MAXIMIZE) || (hit != HTCAPTION && !(w->style & WS_THICKFRAME)))
        return;
    const RECT origin = w->rect;
    const MINMAXINFO mmi = minMaxInfo(*w);
    // Decided once at the start: with the left button up, the arrow keys drive the loop instead of
    // the mouse.
    const bool byMouse = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    POINT keyDelta{0, 0};
    CaptureScope capture(hwnd);
    MSG msg;
    while (nextTrackingInput(hwnd, msg)) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            placeAt(hwnd, origin);
            return;
        }
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN)
            return;
        POINT delta{msg.pt.x - start.x, msg.pt.y - start.y};
        if (!byMouse) {
            if (msg.message == WM_LBUTTONDOWN)
                return;
            // Without the mouse only arrows move the frame. Their steps add up in keyDelta, so
            // right, right, left gives 16 - 8 = 8.
            if (msg.message != WM_KEYDOWN || !arrowStep(msg.wParam, keyDelta))
                continue;
            delta = keyDelta;
        }
        placeAt(hwnd, trackedRect(origin, hit, delta.x, delta.y, mmi));
        // The release is placed first, so the window ends where the button came up.
        if (byMouse && msg.message == WM_LBUTTONUP)
            return;
    }
}

bool trackCaptionButton(HWND hwnd, LRESULT hit)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return false;
    bool over = true;
    paintFrame(*w, hit);
    CaptureScope capture(hwnd);
    MSG msg;
    while (nextTrackingInput(hwnd, msg)) {
        w = windowFromHandle(hwnd);
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            over = false;
        else if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)
            continue;
        bool now = msg.message != WM_KEYDOWN && hitTest(*w, msg.pt) == hit;
        // Repaints only when the cursor crosses the button's edge, not on each mouse move.
        if (now != over)
            paintFrame(*w, now ? hit : HTNOWHERE);
        over = now;
        if (msg.message != WM_MOUSEMOVE)
            break;
    }
    w = windowFromHandle(hwnd);
    // Released over the button, which is still drawn pressed, so the frame is painted once more
    // without it.
    if (w && over)
        paintFrame(*w);
    return w && over;
}

} // namespace win16::user
