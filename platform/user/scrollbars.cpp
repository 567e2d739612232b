// The standard scroll bars of a window's frame: range, position, showing, parts and drawing.
#include "user/scrollbars.h"

#include "user/nonclient.h"
#include "user/rect_math.h"
#include "win16.h"

#include <algorithm>

namespace win16::user {
namespace {

// Keeps the range, position and visibility of a window's two frame scroll bars, and turns them
// into rectangles for drawing and hit testing. scrollPartAt and paintScrollBar both get their
// layout from geometryOf, so what is drawn and what is hit always agree. The setters change the
// state first and then redraw the frame, or have it recalculated when a bar appears or goes.
struct BarGeometry {
    RECT lineUp{};
    RECT lineDown{};
    RECT thumb{};
    RECT track{}; // between the arrows
};

// Lays out the arrows at the ends and the thumb between them, all as long as the bar is thick. A
// vertical bar 16 wide and 200 high has a track of 168, so the thumb can travel 152; position 50
// in a range of 0 to 100 puts it 76 below the upper arrow, from 92 to 108.
BarGeometry geometryOf(const ScrollBarState& s, const RECT& bar, bool vertical)
{
    BarGeometry g;
    const int length = vertical ? height(bar) : width(bar);
    const int thickness = vertical ? width(bar) : height(bar);
    // On a bar shorter than two full arrows, each arrow gets half the length, so that they never
    // overlap.
    const int arrow = std::min(thickness, length / 2);
    if (vertical) {
        g.lineUp = RECT{bar.left, bar.top, bar.right, bar.top + arrow};
        g.lineDown = RECT{bar.left, bar.bottom - arrow, bar.right, bar.bottom};
        g.track = RECT{bar.left, g.lineUp.bottom, bar.right, g.lineDown.top};
    } else {
        g.lineUp = RECT{bar.left, bar.top, bar.left + arrow, bar.bottom};
        g.lineDown = RECT{bar.right - arrow, bar.top, bar.right, bar.bottom};
        g.track = RECT{g.lineUp.right, bar.top, g.lineDown.left, bar.bottom};
    }
    const int trackLength = vertical ? height(g.track) : width(g.track);
    const int range = s.max - s.min;
    // Without a range or room for the thumb, its rectangle stays empty; callers test for that. The
    // return also keeps the division below from meeting a zero range.
    if (range <= 0 || trackLength < thickness)
        return g;
    const int at = (trackLength - thickness) * (std::clamp(s.pos, s.min, s.max) - s.min) / range;
    g.thumb = vertical ? RECT{bar.left, g.track.top + at, bar.right, g.track.top + at + thickness}
                       : RECT{g.track.left + at, bar.top, g.track.left + at + thickness, bar.bottom};
    return g;
}

const ScrollBarState& stateOf(const Window& w, bool vertical)
{
    return vertical ? w.vscroll : w.hscroll;
}

// A small filled triangle pointing up, down, left or right, centred in a box.
void paintArrow(HDC hdc, const RECT& box, bool vertical, bool forward)
{
    HBRUSH brush = GetSysColorBrush(COLOR_BTNTEXT);
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        // Four lines make the triangle: a forward arrow has widths 7, 5, 3, 1, and a backward one
        // 1, 3, 5, 7.
        const int reach = forward ? 3 - i : i;
        RECT r = vertical ? RECT{cx - reach, cy - 2 + i, cx + reach + 1, cy - 1 + i}
                          : RECT{cx - 2 + i, cy - reach, cx - 1 + i, cy + reach + 1};
        FillRect(hdc, &r, brush);
    }
}

void paintBox(HDC hdc, const RECT& box, bool pressed)
{
    FillRect(hdc, &box, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = box;
    DrawEdge(hdc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

ScrollBarState* barOf(HWND hwnd, int nBar)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || (nBar != SB_HORZ && nBar != SB_VERT))
        return nullptr;
    return nBar == SB_VERT ? &w->vscroll : &w->hscroll;
}

void redrawBar(HWND hwnd, BOOL redraw)
{
    Window* w = windowFromHandle(hwnd);
    if (redraw && w && (w->style & (WS_HSCROLL | WS_VSCROLL)))
        redrawFrame(*w);
}

// Puts the window's bars of these kinds on its frame or takes them off. When that changes the
// frame, the client area grows or shrinks with it and the window gets WM_SIZE.
void showBars(HWND hwnd, bool horizontal, bool vertical, bool show)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return;
    bool changed = false;
    auto set = [&](bool wanted, DWORD styleBit, ScrollBarState& s) {
        // Bars that were not asked for, or are already in the wanted state, are left alone.
        if (!wanted || s.shown == show)
            return;
        s.shown = show;
        // The new state is kept even if the window lacks the style bit, but then the frame looks
        // the same and needs no recalculation.
        changed = changed || (w->style & styleBit);
    };
    set(horizontal, WS_HSCROLL, w->hscroll);
    set(vertical, WS_VSCROLL, w->vscroll);
    if (changed)
        SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace

ScrollPart scrollPartAt(const Window& w, const RECT& bar, bool vertical, POINT p)
{
    if (!inside(bar, p.x, p.y))
        return ScrollPart::None;
    BarGeometry g = geometryOf(stateOf(w, vertical), bar, vertical);
    if (inside(g.lineUp, p.x, p.y))
        return ScrollPart::LineUp;
    if (inside(g.lineDown, p.x, p.y))
        return ScrollPart::LineDown;
    // With no thumb there is nothing to page towards, so the track does not respond, though the
    // arrows above still do.
    if (isEmpty(g.thumb))
        return ScrollPart::None;
    if (inside(g.thumb, p.x, p.y))
        return ScrollPart::Thumb;
    const bool before = vertical ? p.y < g.thumb.top : p.x < g.thumb.left;
    return before ? ScrollPart::PageUp : ScrollPart::PageDown;
}

void paintScrollBar(HDC hdc, const Window& w, const RECT& bar, bool vertical, ScrollPart pressed)
{
    BarGeometry g = geometryOf(stateOf(w, vertical), bar, vertical);
    FillRect(hdc, &g.track, GetSysColorBrush(COLOR_SCROLLBAR));
    paintBox(hdc, g.lineUp, pressed == ScrollPart::LineUp);
    paintArrow(hdc, pressed == ScrollPart::LineUp ? offset(g.lineUp, 1, 1) : g.lineUp, vertical, false);
    paintBox(hdc, g.lineDown, pressed == ScrollPart::LineDown);
    paintArrow(hdc, pressed == ScrollPart::LineDown ? offset(g.lineDown, 1, 1) : g.lineDown, vertical, true);
    if (!isEmpty(g.thumb))
        paintBox(hdc, g.thumb, false);
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

int SetScrollPos(HWND hwnd, int nBar, int nPos, BOOL bRedraw)
{
    ScrollBarState* s = barOf(hwnd, nBar);
    if (!s)
        return 0;
    int old = s->pos;
    // The upper bound is never let below the lower one, because std::clamp requires them in order.
    s->pos = std::clamp(nPos, s->min, std::max(s->min, s->max));
    redrawBar(hwnd, bRedraw);
    return old;
}

int GetScrollPos(HWND hwnd, int nBar)
{
    const ScrollBarState* s = barOf(hwnd, nBar);
    return s ? s->pos : 0;
}

void SetScrollRange(HWND hwnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ScrollBarState* s = barOf(hwnd, nBar);
    if (!s)
        return;
    // Scroll ranges are 16-bit values; larger ones are held to that range, so that no
    // position on the bar overflows.
    s->min = win16::gdi::coord(std::min(nMinPos, nMaxPos));
    s->max = win16::gdi::coord(std::max(nMinPos, nMaxPos));
    // A narrower range pulls the position in with it: position 80 becomes 50 when the range
    // shrinks to 0 to 50.
    s->pos = std::clamp(s->pos, s->min, s->max);
    // A bar with nothing to scroll leaves the frame; a range to scroll brings it back.
    const bool shown = s->max > s->min;
    // Showing or hiding the bar changes the frame whatever bRedraw says; that flag counts only
    // when the visibility stays as it was.
    if (shown != s->shown)
        showBars(hwnd, nBar == SB_HORZ, nBar == SB_VERT, shown);
    else
        redrawBar(hwnd, bRedraw);
}

void GetScrollRange(HWND hwnd, int nBar, int* lpMinPos, int* lpMaxPos)
{
    const ScrollBarState* s = barOf(hwnd, nBar);
    if (lpMinPos)
        *lpMinPos = s ? s->min : 0;
    if (lpMaxPos)
        *lpMaxPos = s ? s->max : 0;
}

void ShowScrollBar(HWND hwnd, int nBar, BOOL bShow)
{
    // Each test excludes only the other bar, so SB_BOTH passes both.
    if (nBar == SB_HORZ || nBar == SB_VERT || nBar == SB_BOTH)
        showBars(hwnd, nBar != SB_VERT, nBar != SB_HORZ, bShow != 0);
}

} // extern "C"
