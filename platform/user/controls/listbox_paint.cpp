// Drawing of the ListBox: the visible lines, the selected one highlighted, the focus rectangle.
#include "user/controls/control_util.h"
#include "user/controls/listbox.h"

#include <algorithm>

namespace win16::user::controls {
namespace {

constexpr int kTextIndent = 2;

} // namespace

// Paints back to front: background, then each line's highlight and text, then the focus rectangle
// on top.
void paintListBox(HWND hwnd, ListBoxState& s)
{
    PaintScope paint(hwnd, s.font);
    // The PaintScope is opened before this test, so a list with redraw off still goes through it
    // and only the drawing is skipped.
    if (!s.redraw)
        return;
    HDC hdc = paint.dc();
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, backgroundBrush(hwnd, hdc, CTLCOLOR_LISTBOX, COLOR_WINDOW, COLOR_WINDOWTEXT));
    bool enabled = IsWindowEnabled(hwnd) != 0;
    // Read once here, after backgroundBrush has had the DC and before the loop changes its text
    // colour.
    COLORREF textColor = enabled ? GetTextColor(hdc) : sysColor(COLOR_GRAYTEXT);
    TabStops tabs = pixelTabStops(hwnd, hdc, s);
    SetBkMode(hdc, TRANSPARENT);
    // One line more than fits whole, so that a line cut off at the bottom is painted too: with 10
    // items, top 4 and 3 visible lines, items 4 to 7 are drawn.
    int last = std::min(s.count(), s.top + visibleLines(hwnd, s) + 1);
    for (int i = s.top; i < last; ++i) {
        RECT item = itemRect(hwnd, s, i);
        bool selected = i == s.selected;
        if (selected)
            FillRect(hdc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(hdc, selected && enabled ? sysColor(COLOR_HIGHLIGHTTEXT) : textColor);
        int origin = item.left + kTextIndent;
        tabbedOut(hdc, origin, origin, item.top, s.items[static_cast<std::size_t>(i)].text, tabs);
    }
    int focusItem = s.selected >= 0 ? s.selected : s.top;
    if (s.focused && s.valid(focusItem)) {
        RECT focus = itemRect(hwnd, s, focusItem);
        DrawFocusRect(hdc, &focus);
    }
}

} // namespace win16::user::controls
