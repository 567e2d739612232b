// The progress bar class "msctls_progress": a sunken frame with a navy share of its width that
// shows a position within a range.
#include "commctrl.h"
#include "commctrl/classes.h"
#include "commctrl/drawing.h"
#include "commctrl/instance_table.h"

#include <algorithm>

namespace commctrl {
namespace {

constexpr COLORREF kBarColor = RGB(0, 0, 128);

// The state of one bar. After each change pos lies within low..high; an empty or reversed range
// holds it at low.
struct Progress {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;

    // std::clamp needs low <= high, so a range without extent is answered before it is called.
    void moveTo(int value) { pos = high > low ? std::clamp(value, low, high) : low; }
    // Stepping past the end starts again from the beginning of the range.
    void stepOnce()
    {
        const int span = high - low;
        if (span <= 0) {
            pos = low;
            return;
        }
        const int next = pos + step;
        // With range 0..100 and step 10, 95 goes to 105 and wraps to 5, while 90 goes to 100 and
        // stays there, since only passing high wraps. A negative step stops at low instead of
        // wrapping.
        pos = next > high ? low + (next - low) % span : std::max(next, low);
    }
};

// One table for all bars of the class, made at first use.
InstanceTable<Progress>& progressBars()
{
    static InstanceTable<Progress> table;
    return table;
}

void redraw(HWND hwnd)
{
    // No erase is asked for, because onPaint fills the whole client area itself.
    if (IsWindowVisible(hwnd))
        InvalidateRect(hwnd, nullptr, FALSE);
}

// Runs a change of the position and reports the position before it.
template <typename Change>
LRESULT changePosition(HWND hwnd, Progress& bar, Change change)
{
    // Taken before the change runs: it is both the message's result and the test for whether a
    // repaint is needed.
    const int previous = bar.pos;
    change(bar);
    if (bar.pos != previous)
        redraw(hwnd);
    return previous;
}

LRESULT onSetRange(HWND hwnd, Progress& bar, LPARAM lParam)
{
    // The old range is packed before the fields are overwritten, low in the low word and high in
    // the high word.
    const LRESULT previous = MAKELRESULT(static_cast<WORD>(bar.low), static_cast<WORD>(bar.high));
    bar.low = LOWORD(lParam);
    bar.high = HIWORD(lParam);
    // The position is brought into the new range: 80 under a new range of 0..50 becomes 50. The
    // redraw follows even if pos is the same, since its share of the width may differ.
    bar.moveTo(bar.pos);
    redraw(hwnd);
    return previous;
}

LRESULT onSetStep(Progress& bar, WPARAM wParam)
{
    const int previous = bar.step;
    // The cast makes the word signed, so 0xFFFF is a step of -1. Nothing is redrawn, as the step
    // matters only to later PBM_STEPIT messages.
    bar.step = static_cast<SHORT>(wParam);
    return previous;
}

void onPaint(HWND hwnd, const Progress& bar)
{
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    drawEdge3d(hdc, client, Edge::Sunken);
    const RECT inside{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
    // Held as long long so that the product with the position below cannot overflow int; a window
    // too small for its border counts as width 0.
    const long long width = std::max(0, inside.right - inside.left);
    const int span = bar.high - bar.low;
    // An inner width of 198 with position 50 in 0..100 fills 198 * 50 / 100 = 99 pixels.
    const int filled = span > 0 ? static_cast<int>(width * (bar.pos - bar.low) / span) : 0;
    // The two rectangles meet at the same x and together cover the inside exactly, which is needed
    // because WM_ERASEBKGND draws nothing.
    const RECT done{inside.left, inside.top, inside.left + filled, inside.bottom};
    const RECT rest{inside.left + filled, inside.top, inside.right, inside.bottom};
    HBRUSH brush = CreateSolidBrush(kBarColor);
    FillRect(hdc, &done, brush);
    DeleteObject(brush);
    fillSysColor(hdc, rest, COLOR_BTNFACE);
    EndPaint(hwnd, &ps);
}

LRESULT dispatch(HWND hwnd, Progress& bar, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND:
        return TRUE; // WM_PAINT covers the whole window
    case WM_PAINT:
        onPaint(hwnd, bar);
        return 0;
    case PBM_SETRANGE:
        return onSetRange(hwnd, bar, lParam);
    case PBM_SETPOS:
        return changePosition(hwnd, bar, [wParam](Progress& p) { p.moveTo(wParam); });
    case PBM_DELTAPOS:
        // The word is read as signed, so a delta can move the bar back; moveTo stops it at either
        // end of the range.
        return changePosition(hwnd, bar, [wParam](Progress& p) { p.moveTo(p.pos + static_cast<SHORT>(wParam)); });
    case PBM_SETSTEP:
        return onSetStep(bar, wParam);
    case PBM_STEPIT:
        return changePosition(hwnd, bar, [](Progress& p) { p.stepOnce(); });
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT progressProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return progressBars().route(hwnd, msg, wParam, lParam, dispatch);
}

} // namespace

bool registerProgressClass(HINSTANCE instance)
{
    // The redraw styles repaint the whole bar on a resize, since the filled share depends on the
    // width.
    return registerGlobalClass(instance, PROGRESS_CLASS, CS_HREDRAW | CS_VREDRAW, progressProc);
}

void unregisterProgressClass(HINSTANCE instance)
{
    UnregisterClass(PROGRESS_CLASS, instance);
    // Drops the states still in the table, so that a later registration starts with none.
    progressBars().clear();
}

} // namespace commctrl
