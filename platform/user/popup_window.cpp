// The popup menu window class: paints its menu with the highlighted item.
#include "user/popup_window.h"

#include "user/dialog_register.h"
#include "user/menu_layout.h"
#include "user/menu_paint.h"
#include "win16.h"

#include <algorithm>
#include <map>

namespace win16::user {
namespace {

constexpr LPCSTR kPopupClass = "#32768";

// What a popup needs to paint itself and to answer position queries. highlighted is an index into
// the items, -1 for none; the layout is relative to the window's top-left corner.
struct PopupState {
    HMENU menu = 0;
    int highlighted = -1;
    PopupLayout layout;
};

std::map<HWND, PopupState>& popups()
{
    static std::map<HWND, PopupState> states;
    return states;
}

// The pointer stays valid while other popups are added, as a std::map does not move its elements.
// It ends with the WM_NCDESTROY of its window.
PopupState* stateOf(HWND hwnd)
{
    auto it = popups().find(hwnd);
    return it == popups().end() ? nullptr : &it->second;
}

LRESULT onPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even without a state or menu: they clear the update area, and
    // otherwise WM_PAINT would keep coming.
    HDC hdc = BeginPaint(hwnd, &ps);
    const PopupState* state = stateOf(hwnd);
    const Menu* menu = state ? menuFromHandle(state->menu) : nullptr;
    if (hdc && menu)
        paintPopup(hdc, *menu, state->layout, state->highlighted);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT popupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        return onPaint(hwnd);
    case WM_ERASEBKGND:
        // Reports the background as erased without drawing, so the window is not blanked before
        // each repaint.
        return 1;
    case WM_MOUSEACTIVATE:
        // A click in the popup must not take the activation away from the owner.
        return MA_NOACTIVATE;
    case WM_NCDESTROY:
        popups().erase(hwnd);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

// Keeps [start, start + size) on the screen; flips to end before flipAt when it overflows.
int placeAxis(int start, int size, int flipAt, int screen)
{
    // With a start of 600, a size of 100, flipAt 580 and a screen of 640, the end would be 700, so
    // the popup moves to 480. The clamp then corrects a flip that runs past the top or left.
    if (start + size > screen)
        start = flipAt - size;
    return std::clamp(start, 0, std::max(0, screen - size));
}

} // namespace

HWND createPopupWindow(HWND owner, HMENU menu, POINT at, const RECT& avoid)
{
    const Menu* m = menuFromHandle(menu);
    if (!m)
        return 0;
    ensureSystemClass(kPopupClass, popupProc, 0, 0);
    // The layout comes first because the window is created at its final size.
    PopupState state{menu, -1, layoutPopup(*m)};
    const SIZE size = state.layout.size;
    const int x = placeAxis(at.x, size.cx, avoid.left, GetSystemMetrics(SM_CXSCREEN));
    const int y = placeAxis(at.y, size.cy, avoid.top, GetSystemMetrics(SM_CYSCREEN));
    HWND hwnd = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, "", WS_POPUP, x, y, size.cx, size.cy, owner, 0,
                               static_cast<HINSTANCE>(GetWindowWord(owner, GWW_HINSTANCE)), nullptr);
    if (!hwnd)
        return 0;
    // Stored before the window is shown, so that the first paint finds its state.
    popups()[hwnd] = std::move(state);
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return hwnd;
}

void setPopupHighlight(HWND popup, int index)
{
    PopupState* state = stateOf(popup);
    // Setting the same index again returns early and avoids a needless repaint on every mouse move
    // within an item.
    if (!state || state->highlighted == index)
        return;
    state->highlighted = index;
    InvalidateRect(popup, nullptr, FALSE);
}

int popupItemAt(HWND popup, POINT screen)
{
    const PopupState* state = stateOf(popup);
    RECT wr;
    GetWindowRect(popup, &wr);
    if (!state || !PtInRect(&wr, screen))
        return kOutsidePopup;
    // The popup has no border or caption, so window and client coordinates coincide and the
    // layout's items can be compared directly.
    return itemAt(state->layout.items, POINT{screen.x - wr.left, screen.y - wr.top});
}

RECT popupItemRect(HWND popup, int index)
{
    const PopupState* state = stateOf(popup);
    // An index out of range, such as -1 for no highlight, gives an empty rectangle.
    if (!state || index < 0 || index >= static_cast<int>(state->layout.items.size()))
        return RECT{};
    RECT wr;
    GetWindowRect(popup, &wr);
    RECT r = state->layout.items[static_cast<std::size_t>(index)];
    OffsetRect(&r, wr.left, wr.top);
    return r;
}

} // namespace win16::user
