// The "ListBox" class's state and the operations its message handlers share.
#pragma once

#include "user/controls/tabbed_text.h"
#include "win16.h"

#include <string>
#include <vector>

namespace win16::user::controls {

struct ListItem {
    std::string text;
    LPARAM data = 0;
};

struct ListBoxState {
    std::vector<ListItem> items;
    int selected = -1;
    int top = 0;
    std::vector<int> tabStops; // in dialog units of the list box's font
    HFONT font = 0;
    bool redraw = true;        // WM_SETREDRAW
    bool focused = false;
    bool tracking = false;     // a mouse press is under way
    int selectedAtPress = -1;
    bool pressedOnLine = false; // the press began on a line (not the second press of a double click)

    int count() const { return static_cast<int>(items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
};

int itemHeight(HWND hwnd, const ListBoxState& s);
// The number of whole lines the client area shows (at least 1).
int visibleLines(HWND hwnd, const ListBoxState& s);
RECT itemRect(HWND hwnd, const ListBoxState& s, int index);
// The stops in pixels for the given DC's font (LBS_USETABSTOPS), or none.
TabStops pixelTabStops(HWND hwnd, HDC hdc, const ListBoxState& s);

// Repaints and updates the scroll bar, unless redrawing is off.
void listChanged(HWND hwnd, ListBoxState& s);
void setTop(HWND hwnd, ListBoxState& s, int top);
void scrollIntoView(HWND hwnd, ListBoxState& s, int index);
// Selects an item (-1: none), scrolling it into view; notify: LBN_SELCHANGE if it changed.
void selectItem(HWND hwnd, ListBoxState& s, int index, bool notify);
void notifyListParent(HWND hwnd, WORD code);

// Input: mouse, keys, the frame's scroll bar.
void listButtonDown(HWND hwnd, ListBoxState& s, LPARAM lParam, bool doubleClick);
void listMouseMove(HWND hwnd, ListBoxState& s, LPARAM lParam);
void listButtonUp(HWND hwnd, ListBoxState& s);
void listKeyDown(HWND hwnd, ListBoxState& s, WPARAM vk);
void listChar(HWND hwnd, ListBoxState& s, WPARAM ch);
void listScroll(HWND hwnd, ListBoxState& s, WPARAM code, LPARAM lParam);

void paintListBox(HWND hwnd, ListBoxState& s);

} // namespace win16::user::controls
