// The modal loop of a menu session: takes the task's messages, turns mouse and keys into
// moves through the menus, and lets every other message through.
#include "user/dialog_mnemonic.h"
#include "user/dialog_modal.h"
#include "user/menu.h"
#include "user/menu_session.h"
#include "user/menu_system.h"
#include "user/menu_track_keys.h"
#include "user/menubar.h"
#include "user/popup_window.h"
#include "win16.h"

namespace win16::user {
namespace {

// Runs the modal loop for menus. The track functions fill a MenuSession on the stack, call
// beginSession, highlight a bar-level item and hand over to runSession. There handle() passes keys
// to menuKeyDown and menuChar, mouse messages through hitTest to the mouse handlers, and the rest
// to DispatchMessage. The loop ends when a handler sets done, the owner window is gone or a quit
// comes in. A successful beginSession must be followed by runSession, whose last step is
// endSession.
bool isMouseMessage(UINT m)
{
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

bool isButtonDown(UINT m)
{
    switch (m) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

bool isButtonUp(UINT m)
{
    return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_NCLBUTTONUP || m == WM_NCRBUTTONUP;
}

// Where a screen point lies: the deepest open popup that holds it and its item, or the bar.
struct Hit {
    int level = -1; // popup level, or -1 for none
    int item = -1;
    int barItem = kNoBarItem;
};

Hit hitTest(const MenuSession& s, POINT pt)
{
    // Deepest level first, since a nested popup may lie over its parent. The signed index lets the
    // loop end at once for an empty list, where it starts at -1.
    for (int level = static_cast<int>(s.popups.size()) - 1; level >= 0; --level) {
        const int item = popupItemAt(s.popups[static_cast<std::size_t>(level)].window, pt);
        // A popup claims a point inside it even where no item lies, so the handlers test hit.item
        // apart from hit.level.
        if (item != kOutsidePopup)
            return Hit{level, item, kNoBarItem};
    }
    return Hit{-1, -1, barItemAt(s, pt)};
}

void onMouseMove(MenuSession& s, const Hit& hit, bool buttonDown)
{
    if (hit.level >= 0) {
        const auto level = static_cast<std::size_t>(hit.level);
        // Moves within the highlighted item are ignored; otherwise each one would select the item
        // again and disturb the popup opened from it.
        if (hit.item >= 0 && hit.item != s.popups[level].selected) {
            s.byMouse = true;
            selectItem(s, level, hit.item);
            openSubPopup(s, level, false);
        }
        return;
    }
    // With no popup open and no button held, passing over the bar leaves the highlight alone.
    if (hit.barItem != kNoBarItem && hit.barItem != s.barSelected && (buttonDown || !s.popups.empty())) {
        s.byMouse = true;
        selectBar(s, hit.barItem);
        openBarPopup(s, false);
    }
}

void onButtonDown(MenuSession& s, const Hit& hit)
{
    s.byMouse = true;
    if (hit.level >= 0) {
        const auto level = static_cast<std::size_t>(hit.level);
        if (hit.item >= 0 && hit.item != s.popups[level].selected) {
            selectItem(s, level, hit.item);
            openSubPopup(s, level, false);
        }
        return;
    }
    // A press beside the menus ends the session, and so does one on the bar-level item whose popup
    // is already open.
    if (hit.barItem == kNoBarItem || (hit.barItem == s.barSelected && !s.popups.empty())) {
        s.done = true;
        return;
    }
    selectBar(s, hit.barItem);
    openBarPopup(s, false);
}

void onButtonUp(MenuSession& s, const Hit& hit)
{
    // A release over an item chooses it, whether the press was there or the mouse was dragged from
    // the bar. A release on a bar item with a popup is no command, so a popup opened by a click
    // stays open.
    if (hit.level >= 0 && hit.item >= 0)
        chooseItem(s, static_cast<std::size_t>(hit.level), hit.item);
    else if (hit.barItem >= 0 && hit.barItem == s.barSelected)
        chooseBarCommand(s);
}

void onMouse(MenuSession& s, const MSG& msg)
{
    // msg.pt is a screen point for client and non-client messages alike, so one hit test serves
    // both.
    const Hit hit = hitTest(s, msg.pt);
    if (isButtonDown(msg.message))
        onButtonDown(s, hit);
    else if (isButtonUp(msg.message))
        onButtonUp(s, hit);
    else if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE)
        onMouseMove(s, hit, (msg.wParam & MK_LBUTTON) != 0 || (GetKeyState(VK_LBUTTON) & 0x8000));
}

void handle(MenuSession& s, MSG& msg)
{
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // This makes the WM_CHAR or WM_SYSCHAR that reaches menuChar on a later turn; without it
        // mnemonics would not work.
        TranslateMessage(&msg);
        menuKeyDown(s, msg.wParam);
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        menuChar(s, msg.wParam);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        break;
    default:
        if (isMouseMessage(msg.message))
            onMouse(s, msg);
        else
            DispatchMessage(&msg);
        break;
    }
}

HWND idleWindow(const MenuSession& s)
{
    return s.popups.empty() ? 0 : s.popups.back().window;
}

void runSession(MenuSession& s)
{
    // With the capture, mouse input goes to the owner even when the cursor is outside it, so a
    // press beside the menus still reaches this loop.
    SetCapture(s.owner);
    bool idleSent = false;
    while (!s.done && IsWindow(s.owner)) {
        MSG msg;
        const ModalTurn turn = nextModalMessage(msg, idleSent);
        if (turn == ModalTurn::Quit)
            break;
        if (turn == ModalTurn::EnterIdle)
            SendMessage(s.owner, WM_ENTERIDLE, MSGF_MENU, idleWindow(s));
        else
            handle(s, msg);
    }
    // A window procedure that ran during the loop may have given the capture to another window,
    // which must keep it.
    if (GetCapture() == s.owner)
        ReleaseCapture();
    endSession(s);
}

MenuSession newSession(HWND hwnd)
{
    MenuSession s;
    s.owner = hwnd;
    s.bar = menuFromHandle(GetMenu(hwnd)) ? GetMenu(hwnd) : 0;
    s.sysMenu = systemMenuOf(hwnd);
    return s;
}

} // namespace

void trackMenuBarMouse(HWND hwnd, POINT screenPoint)
{
    MenuSession s = newSession(hwnd);
    s.byMouse = true;
    const int index = barItemAt(s, screenPoint);
    // The point is tested first, so a press on no item starts no session and sends no WM_INITMENU.
    if (index == kNoBarItem || !beginSession(s, index == kSystemBox ? s.sysMenu : s.bar))
        return;
    selectBar(s, index);
    openBarPopup(s, false);
    runSession(s);
}

void trackSystemMenu(HWND hwnd)
{
    MenuSession s = newSession(hwnd);
    s.byMouse = (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    if (!beginSession(s, s.sysMenu))
        return;
    selectBar(s, kSystemBox);
    openBarPopup(s, false);
    // With the left button down the popup opens without a highlight, which then follows the mouse;
    // otherwise its first usable item is highlighted.
    if (!s.byMouse && !s.popups.empty())
        selectFirstOf(s, 0);
    runSession(s);
}

void trackMenuKey(HWND hwnd, WPARAM key)
{
    MenuSession s = newSession(hwnd);
    int index = s.bar ? 0 : kSystemBox;
    // Key 0 highlights the first bar item, or the system box when there is no bar, and opens
    // nothing. Any other key must match a mnemonic before the session begins.
    if (key != 0) {
        index = itemWithMnemonic(s.bar, lowerAnsi(static_cast<char>(key)));
        if (index < 0)
            return;
    }
    if ((index == kSystemBox && !s.sysMenu) || !beginSession(s, index == kSystemBox ? s.sysMenu : s.bar))
        return;
    selectBar(s, index);
    if (key != 0)
        openFromBar(s);
    runSession(s);
}

} // namespace win16::user
