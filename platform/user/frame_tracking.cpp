// Modal loops of the frame: moving and sizing a window, pressing a caption button, and
// pressing a scroll bar. They take the mouse and keys from the queue with PeekMessage and
// dispatch every other message as usual.
#include "user/frame_tracking.h"

#include "user/geometry.h"
#include "user/nonclient.h"
#include "user/rect_math.h"
#include "user/scrollbars.h"
#include "win16.h"

#include <algorithm>

namespace win16::user {
namespace {

constexpr int kKeyStep = 8;

bool isTrackingInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_KEYDOWN ||
           message == WM_SYSKEYDOWN;
}

// The next mouse or key message for the loop; false when the loop must end.
bool nextInput(HWND hwnd, MSG& msg)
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

// Releases the capture when a loop ends, however it ends.
class CaptureScope {
public:
    explicit CaptureScope(HWND hwnd) { SetCapture(hwnd); }
    ~CaptureScope() { ReleaseCapture(); }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;
};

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
    auto clampSize = [](int size, LONG low, LONG high) { return std::clamp(size, int(low), std::max(int(low), int(high))); };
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

RECT barRect(const Window& w, LRESULT hit)
{
    FrameLayout f = frameLayout(w);
    return hit == HTVSCROLL ? f.vscroll : f.hscroll;
}

WPARAM scrollRequest(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LineUp:
        return SB_LINEUP;
    case ScrollPart::PageUp:
        return SB_PAGEUP;
    case ScrollPart::PageDown:
        return SB_PAGEDOWN;
    default:
        return SB_LINEDOWN;
    }
}

// The position that a point on the bar's track stands for while the thumb is dragged.
int thumbPosition(const Window& w, const RECT& bar, bool vertical, POINT p)
{
    const ScrollBarState& s = vertical ? w.vscroll : w.hscroll;
    const int thickness = vertical ? width(bar) : height(bar);
    const int track = (vertical ? height(bar) : width(bar)) - 3 * thickness;
    if (track <= 0)
        return s.pos;
    const int at = (vertical ? p.y - bar.top : p.x - bar.left) - thickness - thickness / 2;
    return s.min + std::clamp(at, 0, track) * (s.max - s.min) / track;
}

void paintBar(Window& w, const RECT& bar, bool vertical, ScrollPart pressed)
{
    HDC hdc = GetWindowDC(w.handle);
    paintScrollBar(hdc, w, bar, vertical, pressed);
    ReleaseDC(w.handle, hdc);
}

} // namespace

void trackMoveSize(HWND hwnd, LRESULT hit, POINT start)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || (w->style & WS_MAXIMIZE) || (hit != HTCAPTION && !(w->style & WS_THICKFRAME)))
        return;
    const RECT origin = w->rect;
    const MINMAXINFO mmi = minMaxInfo(*w);
    const bool byMouse = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    POINT keyDelta{0, 0};
    CaptureScope capture(hwnd);
    MSG msg;
    while (nextInput(hwnd, msg)) {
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
            if (msg.message != WM_KEYDOWN || !arrowStep(msg.wParam, keyDelta))
                continue;
            delta = keyDelta;
        }
        placeAt(hwnd, trackedRect(origin, hit, delta.x, delta.y, mmi));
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
    while (nextInput(hwnd, msg)) {
        w = windowFromHandle(hwnd);
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            over = false;
        else if (msg.message != WM_MOUSEMOVE && msg.message != WM_LBUTTONUP)
            continue;
        bool now = msg.message != WM_KEYDOWN && hitTest(*w, msg.pt) == hit;
        if (now != over)
            paintFrame(*w, now ? hit : HTNOWHERE);
        over = now;
        if (msg.message != WM_MOUSEMOVE)
            break;
    }
    w = windowFromHandle(hwnd);
    if (w && over)
        paintFrame(*w);
    return w && over;
}

void trackScrollBar(HWND hwnd, LRESULT hit, POINT start)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return;
    const bool vertical = hit == HTVSCROLL;
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    RECT wr = screenWindowRect(*w);
    RECT bar = barRect(*w, hit);
    POINT local{start.x - wr.left, start.y - wr.top};
    ScrollPart part = scrollPartAt(*w, bar, vertical, local);
    if (part == ScrollPart::None)
        return;
    paintBar(*w, bar, vertical, part == ScrollPart::Thumb ? ScrollPart::None : part);
    if (part != ScrollPart::Thumb)
        SendMessage(hwnd, message, scrollRequest(part), 0);
    int thumb = vertical ? w->vscroll.pos : w->hscroll.pos;
    CaptureScope capture(hwnd);
    MSG msg;
    while (nextInput(hwnd, msg)) {
        if (part == ScrollPart::Thumb && msg.message == WM_MOUSEMOVE && (w = windowFromHandle(hwnd)) != nullptr) {
            thumb = thumbPosition(*w, bar, vertical, POINT{msg.pt.x - wr.left, msg.pt.y - wr.top});
            SendMessage(hwnd, message, SB_THUMBTRACK, MAKELPARAM(static_cast<WORD>(thumb), 0));
        }
        if (msg.message == WM_LBUTTONUP)
            break;
    }
    if (!IsWindow(hwnd))
        return;
    if (part == ScrollPart::Thumb)
        SendMessage(hwnd, message, SB_THUMBPOSITION, MAKELPARAM(static_cast<WORD>(thumb), 0));
    SendMessage(hwnd, message, SB_ENDSCROLL, 0);
    if ((w = windowFromHandle(hwnd)) != nullptr)
        redrawFrame(*w);
}

} // namespace win16::user
