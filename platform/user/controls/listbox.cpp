// The "ListBox" class: a single-selection list of text lines with tab stops, scrolling and
// LBN_* notifications; the messages that programs send it.
#include "user/controls/control_state.h"
#include "user/controls/control_util.h"
#include "user/controls/controls.h"
#include "user/controls/listbox.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <span>
#include <strings.h>

namespace win16::user::controls {
namespace {

// Has static storage because stateProc takes it as a template argument.
StateTable<ListBoxState> states;

// Only the low 16 bits count, and they are signed: 0xFFFF becomes -1, which messages use for no
// item, the end of the list or a search from the top.
int signedIndex(WPARAM wParam)
{
    return static_cast<SHORT>(wParam);
}

std::string textArgument(LPARAM lParam)
{
    auto text = reinterpret_cast<LPCSTR>(lParam);
    return text ? std::string(text) : std::string();
}

// Keeps the selection on the same item when lines are inserted or removed before it.
void shiftSelection(ListBoxState& s, int index, int delta)
{
    // index is the first position whose item moves. Callers pass 0 or more, so a selection of -1
    // is left as it is.
    if (s.selected >= index)
        s.selected += delta;
}

// The caller must have checked that index lies in 0 to count; count itself appends. An item
// inserted at the selected index pushes the selection down with its line.
LRESULT insertAt(HWND hwnd, ListBoxState& s, int index, LPARAM lParam)
{
    s.items.insert(s.items.begin() + index, ListItem{textArgument(lParam), 0});
    shiftSelection(s, index, 1);
    listChanged(hwnd, s);
    return index;
}

// A binary search that ignores case, so it relies on the items being in that order already. Equal
// texts go after those present: BEE added to Ant, bee, Cat gets index 2.
int sortedPosition(const ListBoxState& s, const std::string& text)
{
    auto it = std::upper_bound(s.items.begin(), s.items.end(), text, [](const std::string& t, const ListItem& item) {
        return strcasecmp(t.c_str(), item.text.c_str()) < 0;
    });
    return static_cast<int>(it - s.items.begin());
}

LRESULT addString(HWND hwnd, ListBoxState& s, LPARAM lParam)
{
    int index = (styleOf(hwnd) & LBS_SORT) ? sortedPosition(s, textArgument(lParam)) : s.count();
    return insertAt(hwnd, s, index, lParam);
}

LRESULT insertString(HWND hwnd, ListBoxState& s, WPARAM wParam, LPARAM lParam)
{
    int index = signedIndex(wParam);
    // -1 appends without regard to LBS_SORT; this message does not sort.
    if (index == -1)
        index = s.count();
    if (index < 0 || index > s.count())
        return LB_ERR;
    return insertAt(hwnd, s, index, lParam);
}

LRESULT deleteString(HWND hwnd, ListBoxState& s, WPARAM wParam)
{
    int index = signedIndex(wParam);
    if (!s.valid(index))
        return LB_ERR;
    s.items.erase(s.items.begin() + index);
    // Deleting the selected line leaves no selection. Otherwise only a selection further down
    // moves: with 5 selected, deleting 2 makes it 4, while a selection of 1 stays.
    if (s.selected == index)
        s.selected = -1;
    else
        shiftSelection(s, index + 1, -1);
    // Passes the old top again, as it may be too far down for the shortened list.
    setTop(hwnd, s, s.top);
    listChanged(hwnd, s);
    return s.count();
}

LRESULT resetContent(HWND hwnd, ListBoxState& s)
{
    s.items.clear();
    // Selection and top are reset before listChanged, so that neither refers to a removed item
    // when the box is updated.
    s.selected = -1;
    s.top = 0;
    listChanged(hwnd, s);
    return LB_OKAY;
}

LRESULT setCurSel(HWND hwnd, ListBoxState& s, WPARAM wParam)
{
    int index = signedIndex(wParam);
    // -1 is a valid request to clear the selection, yet it also returns LB_ERR. The change is made
    // without LBN_SELCHANGE, as the program itself asked for it.
    if (index != -1 && !s.valid(index))
        return LB_ERR;
    selectItem(hwnd, s, index, false);
    return index == -1 ? LB_ERR : index;
}

LRESULT getText(const ListBoxState& s, WPARAM wParam, LPARAM lParam)
{
    int index = signedIndex(wParam);
    auto buffer = reinterpret_cast<char*>(lParam);
    if (!s.valid(index) || !buffer)
        return LB_ERR;
    const std::string& text = s.items[static_cast<std::size_t>(index)].text;
    // The message carries no buffer size: the caller must provide the length from LB_GETTEXTLEN
    // plus one byte for the terminator, which the returned length leaves out.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT getTextLength(const ListBoxState& s, WPARAM wParam)
{
    int index = signedIndex(wParam);
    return s.valid(index) ? static_cast<LRESULT>(s.items[static_cast<std::size_t>(index)].text.size()) : LB_ERR;
}

LRESULT setTopIndex(HWND hwnd, ListBoxState& s, WPARAM wParam)
{
    int index = signedIndex(wParam);
    if (!s.valid(index))
        return LB_ERR;
    setTop(hwnd, s, index);
    return LB_OKAY;
}

// Count 0: the default stops; count 1: stops every n units; more: the stops themselves. The
// stops are 16-bit values of the dialog layout; larger ones are cut to that range, so that
// turning them into pixels cannot overflow.
LRESULT setTabStops(HWND hwnd, ListBoxState& s, WPARAM count, LPARAM lParam)
{
    auto stops = reinterpret_cast<const int*>(lParam);
    if (count > 0 && !stops)
        return FALSE;
    s.tabStops.clear();
    // With count 0 the span is empty, so a null pointer is allowed in that case and the list ends
    // up with the default stops.
    for (int stop : std::span(stops, count))
        s.tabStops.push_back(std::clamp(stop, SHRT_MIN, SHRT_MAX));
    // Stops must not descend; equal neighbours pass. A list out of order is dropped as a whole,
    // which leaves the default stops.
    if (!std::is_sorted(s.tabStops.begin(), s.tabStops.end())) {
        s.tabStops.clear();
        return FALSE;
    }
    listChanged(hwnd, s);
    return TRUE;
}

LRESULT findString(const ListBoxState& s, WPARAM wParam, LPARAM lParam)
{
    std::string prefix = textArgument(lParam);
    int start = signedIndex(wParam);
    for (int n = 1; n <= s.count(); ++n) {
        // Starts after the given item and wraps round, trying that item last: with 5 items and
        // start 3 the order is 4, 0, 1, 2, 3. Any negative start begins at 0. An empty list skips
        // the loop, so the division is not by zero.
        int i = ((start < 0 ? -1 : start) + n) % s.count();
        if (strncasecmp(s.items[static_cast<std::size_t>(i)].text.c_str(), prefix.c_str(), prefix.size()) == 0)
            return i;
    }
    return LB_ERR;
}

LRESULT getItemRect(HWND hwnd, const ListBoxState& s, WPARAM wParam, LPARAM lParam)
{
    auto rect = reinterpret_cast<RECT*>(lParam);
    int index = signedIndex(wParam);
    if (!rect || !s.valid(index))
        return LB_ERR;
    *rect = itemRect(hwnd, s, index);
    return LB_OKAY;
}

// Reads the item's value when newData is null and otherwise stores a new one. A stored value of -1
// reads back the same as LB_ERR.
LRESULT itemData(ListBoxState& s, WPARAM wParam, const LPARAM* newData)
{
    int index = signedIndex(wParam);
    if (!s.valid(index))
        return LB_ERR;
    LPARAM& data = s.items[static_cast<std::size_t>(index)].data;
    if (!newData)
        return data;
    data = *newData;
    return LB_OKAY;
}

// Without LBS_NOINTEGRALHEIGHT the box shrinks to show whole lines only.
void fitIntegralHeight(HWND hwnd, const ListBoxState& s)
{
    if (styleOf(hwnd) & LBS_NOINTEGRALHEIGHT)
        return;
    RECT client;
    RECT window;
    GetClientRect(hwnd, &client);
    GetWindowRect(hwnd, &window);
    int height = itemHeight(hwnd, s);
    int excess = client.bottom % height;
    // A box lower than one line is left alone, since cutting the remainder would leave no client
    // area.
    if (excess == 0 || client.bottom < height)
        return;
    // The excess is measured in the client area but taken off the window's height, so the frame
    // keeps its size: client height 100 with lines of 16 has 4 too many, and a window of 106
    // becomes 102.
    SetWindowPos(hwnd, 0, 0, 0, window.right - window.left, window.bottom - window.top - excess,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void onSetFont(HWND hwnd, ListBoxState& s, WPARAM font, LPARAM redraw)
{
    // The font comes first, because the line height that the box is fitted to depends on it.
    setFont(hwnd, s.font, font, redraw);
    fitIntegralHeight(hwnd, s);
    listChanged(hwnd, s);
}

void onSetRedraw(HWND hwnd, ListBoxState& s, WPARAM on)
{
    s.redraw = on != 0;
    // After the flag is set, so that switching redraw on shows the changes made meanwhile; while
    // it is off, listChanged does nothing.
    listChanged(hwnd, s);
}

void onFocus(HWND hwnd, ListBoxState& s, bool focused)
{
    s.focused = focused;
    // Without the focus a drag must not go on selecting lines, so a press under way ends here.
    if (!focused)
        endMousePress(hwnd, s.tracking);
    listChanged(hwnd, s);
    notifyListParent(hwnd, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

LRESULT onCreate(HWND hwnd, ListBoxState& s)
{
    // Must precede listChanged, which obeys this flag: a box created with LBS_NOREDRAW stays
    // unpainted until WM_SETREDRAW turns it on.
    s.redraw = !(styleOf(hwnd) & LBS_NOREDRAW);
    // The scroll bars first: a horizontal one leaves the frame, and the lines fit the rest.
    listChanged(hwnd, s);
    fitIntegralHeight(hwnd, s);
    return 0;
}

LRESULT listBoxMessage(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case LB_ADDSTRING: return addString(hwnd, s, lParam);
    case LB_INSERTSTRING: return insertString(hwnd, s, wParam, lParam);
    case LB_DELETESTRING: return deleteString(hwnd, s, wParam);
    case LB_RESETCONTENT: return resetContent(hwnd, s);
    case LB_SETCURSEL: return setCurSel(hwnd, s, wParam);
    case LB_GETCURSEL: return s.selected >= 0 ? s.selected : LB_ERR;
    // Gives 1 or 0 for a valid index, and LB_ERR otherwise.
    case LB_GETSEL: return s.valid(signedIndex(wParam)) ? (signedIndex(wParam) == s.selected) : LB_ERR;
    case LB_GETTEXT: return getText(s, wParam, lParam);
    case LB_GETTEXTLEN: return getTextLength(s, wParam);
    case LB_GETCOUNT: return s.count();
    case LB_GETTOPINDEX: return s.top;
    case LB_SETTOPINDEX: return setTopIndex(hwnd, s, wParam);
    case LB_SETTABSTOPS: return setTabStops(hwnd, s, wParam, lParam);
    case LB_FINDSTRING: return findString(s, wParam, lParam);
    case LB_GETITEMRECT: return getItemRect(hwnd, s, wParam, lParam);
    case LB_GETITEMDATA: return itemData(s, wParam, nullptr);
    // The address of the parameter is enough, as itemData copies the value before returning.
    case LB_SETITEMDATA: return itemData(s, wParam, &lParam);
    case LB_GETITEMHEIGHT: return itemHeight(hwnd, s);
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT listBoxWindowMessage(HWND hwnd, ListBoxState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: return onCreate(hwnd, s);
    case WM_PAINT: paintListBox(hwnd, s); return 0;
    // Reports the background as erased, which leaves all drawing to WM_PAINT and avoids a flash
    // between the two.
    case WM_ERASEBKGND: return TRUE;
    // A new height changes how many lines fit, so the top is set again before the scroll bar is
    // updated.
    case WM_SIZE: setTop(hwnd, s, s.top); listChanged(hwnd, s); return 0;
    case WM_SETFONT: onSetFont(hwnd, s, wParam, lParam); return 0;
    case WM_GETFONT: return s.font;
    case WM_SETREDRAW: onSetRedraw(hwnd, s, wParam); return 0;
    case WM_ENABLE: listChanged(hwnd, s); return 0;
    case WM_SETFOCUS: onFocus(hwnd, s, true); return 0;
    case WM_KILLFOCUS: onFocus(hwnd, s, false); return 0;
    case WM_LBUTTONDOWN: listButtonDown(hwnd, s, lParam, false); return 0;
    case WM_LBUTTONDBLCLK: listButtonDown(hwnd, s, lParam, true); return 0;
    case WM_MOUSEMOVE: listMouseMove(hwnd, s, lParam); return 0;
    case WM_LBUTTONUP: listButtonUp(hwnd, s); return 0;
    case WM_KEYDOWN: listKeyDown(hwnd, s, wParam); return 0;
    case WM_CHAR: listChar(hwnd, s, wParam); return 0;
    case WM_VSCROLL: listScroll(hwnd, s, wParam, lParam); return 0;
    // Has the dialog manager pass arrow keys and characters to the list instead of using them to
    // move between controls.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Whatever is not a window message handled here goes on to the LB_ messages, and from there to
    // DefWindowProc.
    default: return listBoxMessage(hwnd, s, msg, wParam, lParam);
    }
}

} // namespace

WNDPROC listBoxWindowProc()
{
    return stateProc<states, listBoxWindowMessage>;
}

} // namespace win16::user::controls
