// A press on a frame scroll bar: WM_HSCROLL / WM_VSCROLL while the button is held.
#include "user/frame_tracking.h"

#include "user/nonclient.h"
#include "user/rect_math.h"
#include "user/scrollbars.h"
#include "user/tracking_loop.h"
#include "win16.h"

#include <algorithm>

namespace win16::user {
namespace {

// Follows a press on a frame scroll bar from button down to release. trackScrollBar finds the
// pressed part once: an arrow or page area sends its request straight away, while the thumb sends
// a position for each mouse move. The window procedure runs inside every SendMessage and may
// destroy the window, so the window is looked up again before later use.
RECT barRect(const Window& w, LRESULT hit)
{
    FrameLayout f = frameLayout(w);
    return hit == HTVSCROLL ? f.vscroll : f.hscroll;
}

// The default stands for LineDown; the caller has already sorted out None and Thumb.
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
    // A bar too short for the thumb to travel keeps its position, which also avoids dividing by
    // zero below.
    if (track <= 0)
        return s.pos;
    // Measures to the middle of the thumb. On a vertical bar 16 wide and 200 high the travel is
    // 152; a point 100 below the top gives 100 - 16 - 8 = 76, which is position 50 in a range of 0
    // to 100.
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
    // Starts at the present position, so a release without any movement reports that one.
    int thumb = vertical ? w->vscroll.pos : w->hscroll.pos;
    // The window may go in its answer to the request; the loop below then ends at once.
    if (part != ScrollPart::Thumb)
        SendMessage(hwnd, message, scrollRequest(part), 0);
    CaptureScope capture(hwnd);
    MSG msg;
    while (nextTrackingInput(hwnd, msg)) {
        if (part == ScrollPart::Thumb && msg.message == WM_MOUSEMOVE && (w = windowFromHandle(hwnd)) != nullptr) {
            thumb = thumbPosition(*w, bar, vertical, POINT{msg.pt.x - wr.left, msg.pt.y - wr.top});
            SendMessage(hwnd, message, SB_THUMBTRACK, MAKELPARAM(static_cast<WORD>(thumb), 0));
        }
        if (msg.message == WM_LBUTTONUP)
            break;
    }
    if (!IsWindow(hwnd))
        return;
    // The final position goes out before SB_ENDSCROLL, also when the loop ended without a button
    // release.
    if (part == ScrollPart::Thumb)
        SendMessage(hwnd, message, SB_THUMBPOSITION, MAKELPARAM(static_cast<WORD>(thumb), 0));
    SendMessage(hwnd, message, SB_ENDSCROLL, 0);
    if ((w = windowFromHandle(hwnd)) != nullptr)
        redrawFrame(*w);
}

} // namespace win16::user
