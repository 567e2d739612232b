// The ListBox's geometry, selection and scrolling.
#include "user/controls/control_util.h"
#include "user/controls/listbox.h"

#include <algorithm>

namespace win16::user::controls {
namespace {

constexpr int kDefaultTabUnits = 32;

int clientHeight(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return rc.bottom - rc.top;
}

// The lines scroll vertically only: a horizontal bar has nothing to scroll.
void updateScrollBars(HWND hwnd, const ListBoxState& s)
{
    DWORD style = styleOf(hwnd);
    if (style & WS_HSCROLL)
        setScrollBar(hwnd, SB_HORZ, 0, 0);
    // The range ends at the last top line that still fills the view: 10 items with 4 visible lines
    // give 0 to 6, the same limit that setTop applies.
    if (style & WS_VSCROLL)
        setScrollBar(hwnd, SB_VERT, std::max(0, s.count() - visibleLines(hwnd, s)), s.top);
}

} // namespace

int itemHeight(HWND hwnd, const ListBoxState& s)
{
    MeasureDC dc(hwnd, s.font);
    return lineHeight(dc.dc());
}

// Counts whole lines only, 50 pixels at 16 a line giving 3, and at least 1 even in a window lower
// than a line. The item height is a divisor and must not be zero.
int visibleLines(HWND hwnd, const ListBoxState& s)
{
    return std::max(1, clientHeight(hwnd) / itemHeight(hwnd, s));
}

// Items above the top line get negative coordinates, and no check is made that index exists.
RECT itemRect(HWND hwnd, const ListBoxState& s, int index)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int height = itemHeight(hwnd, s);
    rc.top = (index - s.top) * height;
    rc.bottom = rc.top + height;
    return rc;
}

// Stops in dialog units of the font: a horizontal unit is a quarter of its average width.
TabStops pixelTabStops(HWND hwnd, HDC hdc, const ListBoxState& s)
{
    TabStops tabs;
    if (!(styleOf(hwnd) & LBS_USETABSTOPS))
        return tabs;
    int average = averageCharWidth(hdc);
    // Multiplies before dividing to keep the fraction: 30 units at an average width of 7 give 52
    // pixels, where 7 / 4 first would give 30.
    auto toPixels = [average](int units) { return units * average / 4; };
    // A single stop is a repeating interval, not a position; several are positions, followed by
    // the default spacing.
    if (s.tabStops.size() == 1) {
        tabs.interval = toPixels(s.tabStops.front());
        return tabs;
    }
    for (int units : s.tabStops)
        tabs.stops.push_back(toPixels(units));
    tabs.interval = toPixels(kDefaultTabUnits);
    return tabs;
}

void listChanged(HWND hwnd, ListBoxState& s)
{
    // With redraw off the scroll bars also keep their old range and position until a later call
    // with redraw on.
    if (!s.redraw)
        return;
    InvalidateRect(hwnd, nullptr, TRUE);
    updateScrollBars(hwnd, s);
}

void setTop(HWND hwnd, ListBoxState& s, int top)
{
    int maxTop = std::max(0, s.count() - visibleLines(hwnd, s));
    top = std::clamp(top, 0, maxTop);
    if (top == s.top)
        return;
    s.top = top;
    listChanged(hwnd, s);
}

void scrollIntoView(HWND hwnd, ListBoxState& s, int index)
{
    if (!s.valid(index))
        return;
    int visible = visibleLines(hwnd, s);
    if (index < s.top)
        setTop(hwnd, s, index);
    else if (index >= s.top + visible)
        setTop(hwnd, s, index - visible + 1);
}

void notifyListParent(HWND hwnd, WORD code)
{
    if (styleOf(hwnd) & LBS_NOTIFY)
        notifyParent(hwnd, code);
}

void selectItem(HWND hwnd, ListBoxState& s, int index, bool notify)
{
    // Done before the comparison, so that choosing the selected item again still brings it back
    // into view.
    scrollIntoView(hwnd, s, index);
    if (index == s.selected)
        return;
    s.selected = index;
    listChanged(hwnd, s);
    // The parent is told last, so a handler that asks for the selection already finds the new one.
    if (notify)
        notifyListParent(hwnd, LBN_SELCHANGE);
}

} // namespace win16::user::controls
