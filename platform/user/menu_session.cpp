/*
 * Runs the state of one menu interaction: which bar item is selected, which chain of popups is
 * open and what was finally chosen. A session begins with a message to the owner, moves through
 * selecting and opening, and records a choice that is posted only when the session ends. Popups
 * form a stack in which each level was opened from the selected item of the level before it.
 * Messages sent to the owner run its code at once, so session, menus and windows are looked up or
 * checked again after them.
 */
#include "user/menu_session.h"

#include "user/menu.h"
#include "user/menu_layout.h"
#include "user/menu_system.h"
#include "user/nonclient.h"
#include "user/popup_window.h"
#include "user/rect_math.h"
#include "win16.h"

namespace win16::user {
namespace {

// Null while no session runs. Comparing it with a session after a message also shows whether that
// session is still the active one.
MenuSession* current = nullptr;

void sendMenuSelect(const MenuSession& s, WPARAM id, UINT flags, HMENU menu)
{
    const UINT extra = MF_HILITE | (s.byMouse ? MF_MOUSESELECT : 0);
    SendMessage(s.owner, WM_MENUSELECT, id, MAKELONG(static_cast<WORD>(flags | extra), menu));
}

// The system box is selected like a bar item, so this holds for the whole popup chain opened below
// it.
bool isSystemLevel(const MenuSession& s)
{
    return s.barSelected == kSystemBox;
}

// Takes a rectangle relative to the owner's window and returns it in screen coordinates. An empty
// one is not shifted, so a missing part stays empty and no point hits it.
RECT windowRelative(const MenuSession& s, const RECT& part)
{
    const Window* w = windowFromHandle(s.owner);
    if (!w || isEmpty(part))
        return RECT{};
    const RECT wr = screenWindowRect(*w);
    return offset(part, wr.left, wr.top);
}

} // namespace

MenuSession* activeSession()
{
    return current;
}

bool beginSession(MenuSession& s, HMENU initial)
{
    if (current || !initial)
        return false;
    // Set before the message, so code the owner runs in WM_INITMENU already sees the session. If
    // the session was ended meanwhile, the comparison below reports failure.
    current = &s;
    SendMessage(s.owner, WM_INITMENU, initial, 0);
    return current == &s;
}

// Popups close and the bar is redrawn while the session is still current. It is cleared before the
// last messages, so the owner can start a new session from their handlers.
void endSession(MenuSession& s)
{
    closePopupsFrom(s, 0);
    s.barSelected = kNoBarItem;
    if (IsWindow(s.owner))
        DrawMenuBar(s.owner);
    current = nullptr;
    // Asked again because the redraw may have let the owner's window go away.
    if (!IsWindow(s.owner))
        return;
    // Flags of 0xFFFF with no menu tell the owner that the menu has closed. The chosen command is
    // posted rather than sent, so it is handled after this function has returned.
    SendMessage(s.owner, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
    if (s.chosen)
        PostMessage(s.owner, s.chosenFromSystem ? WM_SYSCOMMAND : WM_COMMAND, s.command, 0);
}

int barItemCount(const MenuSession& s)
{
    const Menu* bar = menuFromHandle(s.bar);
    return bar ? static_cast<int>(bar->items.size()) : 0;
}

// Computed afresh from the owner's frame on each call, so it follows changes to the menu or window
// size. A missing window, hidden bar or bad index gives an empty rectangle.
RECT barItemRect(const MenuSession& s, int index)
{
    const Window* w = windowFromHandle(s.owner);
    if (!w)
        return RECT{};
    const FrameLayout f = frameLayout(*w);
    if (index == kSystemBox)
        return windowRelative(s, f.sysBox);
    const Menu* bar = menuFromHandle(s.bar);
    if (!bar || isEmpty(f.menuBar))
        return RECT{};
    const BarLayout layout = layoutBar(*bar, width(f.menuBar));
    if (index < 0 || index >= static_cast<int>(layout.items.size()))
        return RECT{};
    const RECT item = offset(layout.items[static_cast<std::size_t>(index)], f.menuBar.left, f.menuBar.top);
    return windowRelative(s, item);
}

int barItemAt(const MenuSession& s, POINT screen)
{
    // The system box counts only if the session has a system menu, and it is tested before the bar
    // items.
    if (s.sysMenu) {
        const RECT box = barItemRect(s, kSystemBox);
        if (PtInRect(&box, screen))
            return kSystemBox;
    }
    for (int i = 0; i < barItemCount(s); ++i) {
        const RECT r = barItemRect(s, i);
        if (PtInRect(&r, screen))
            return i;
    }
    return kNoBarItem;
}

void selectBar(MenuSession& s, int index)
{
    // Selecting the same item again does nothing unless popups are open; then they are closed and
    // the item is announced again.
    if (index == s.barSelected && s.popups.empty())
        return;
    closePopupsFrom(s, 0);
    s.barSelected = index;
    DrawMenuBar(s.owner);
    announceBar(s);
}

void announceBar(const MenuSession& s)
{
    if (s.barSelected == kSystemBox) {
        sendMenuSelect(s, s.sysMenu, MF_POPUP | MF_SYSMENU, s.sysMenu);
        return;
    }
    ItemRef ref = findItem(s.bar, static_cast<UINT>(s.barSelected), MF_BYPOSITION);
    if (ref)
        sendMenuSelect(s, ref.item().id, ref.item().flags, s.bar);
}

// Opens the first popup of the chain, so it does nothing while one is open or no bar item is
// selected. A bar item without a popup, or one greyed or disabled, opens nothing either.
void openBarPopup(MenuSession& s, bool selectFirst)
{
    if (!s.popups.empty() || s.barSelected == kNoBarItem)
        return;
    HMENU popup = 0;
    if (isSystemLevel(s)) {
        popup = s.sysMenu;
        refreshSystemMenu(s.owner);
        SendMessage(s.owner, WM_INITMENUPOPUP, popup, MAKELONG(0, TRUE));
    } else {
        ItemRef ref = findItem(s.bar, static_cast<UINT>(s.barSelected), MF_BYPOSITION);
        if (!ref || !isPopupItem(ref.item()) || !isSelectable(ref.item()))
            return;
        popup = ref.item().id;
        // Sent before the window is created, so the owner can still fill or change the popup. The
        // low word is the item's position and the high word tells whether it is the system menu.
        SendMessage(s.owner, WM_INITMENUPOPUP, popup, MAKELONG(static_cast<WORD>(s.barSelected), FALSE));
    }
    // The owner's handler may have ended or finished the session, and no popup may be opened for
    // it then.
    if (current != &s || s.done)
        return;
    const RECT anchor = barItemRect(s, s.barSelected);
    HWND window = createPopupWindow(s.owner, popup, POINT{anchor.left, anchor.bottom}, anchor);
    if (!window)
        return;
    // Pushed before selectItem, which ignores levels that are not in the list. The -1 stands for
    // no highlighted item.
    s.popups.push_back(OpenPopup{popup, window, -1});
    if (selectFirst)
        selectItem(s, 0, 0);
}

void selectItem(MenuSession& s, std::size_t level, int index)
{
    if (level >= s.popups.size())
        return;
    // Deeper popups belong to the item selected until now, so they close before the highlight
    // moves.
    closePopupsFrom(s, level + 1);
    OpenPopup& open = s.popups[level];
    // A negative index or one past the end clears the highlight and sends no message.
    ItemRef ref = index >= 0 ? findItem(open.menu, static_cast<UINT>(index), MF_BYPOSITION) : ItemRef{};
    open.selected = ref ? index : -1;
    setPopupHighlight(open.window, open.selected);
    if (!ref)
        return;
    const MenuItem& item = ref.item();
    const UINT system = isSystemLevel(s) ? MF_SYSMENU : 0;
    sendMenuSelect(s, item.id, (item.flags & ~MF_MENUBREAK) | system, open.menu);
}

void openSubPopup(MenuSession& s, std::size_t level, bool selectFirst)
{
    // Only the deepest popup can open another; a level that already has one below it is left
    // alone.
    if (level >= s.popups.size() || level + 1 < s.popups.size())
        return;
    // A copy, because the message below can change the popup list and leave a reference into it
    // dangling.
    const OpenPopup open = s.popups[level];
    ItemRef ref = findItem(open.menu, static_cast<UINT>(open.selected), MF_BYPOSITION);
    if (open.selected < 0 || !ref || !isPopupItem(ref.item()) || !isSelectable(ref.item()))
        return;
    const HMENU sub = ref.item().id;
    SendMessage(s.owner, WM_INITMENUPOPUP, sub, MAKELONG(static_cast<WORD>(open.selected), isSystemLevel(s)));
    // Besides the session itself, the parent popup must have survived the owner's handler, since
    // the new window is placed beside its item.
    if (current != &s || s.done || level >= s.popups.size())
        return;
    const RECT item = popupItemRect(open.window, open.selected);
    // The new popup starts at the top right corner of the item that opens it.
    HWND window = createPopupWindow(s.owner, sub, POINT{item.right, item.top}, RECT{item.left, item.top, 0, 0});
    if (!window)
        return;
    s.popups.push_back(OpenPopup{sub, window, -1});
    if (selectFirst)
        selectItem(s, level + 1, 0);
}

void closePopupsFrom(MenuSession& s, std::size_t level)
{
    while (s.popups.size() > level) {
        const HWND window = s.popups.back().window;
        // Taken off the list before its window is destroyed, so code that runs during
        // DestroyWindow does not find a dying window in the session. The deepest popup goes first.
        s.popups.pop_back();
        DestroyWindow(window);
    }
}

// Handles bar items that are commands themselves. It returns false for the system box, for popup
// items and for items that cannot be selected, and leaves the session unchanged then.
bool chooseBarCommand(MenuSession& s)
{
    if (s.barSelected < 0)
        return false;
    ItemRef ref = findItem(s.bar, static_cast<UINT>(s.barSelected), MF_BYPOSITION);
    if (!ref || isPopupItem(ref.item()) || !isSelectable(ref.item()))
        return false;
    s.chosen = true;
    s.chosenFromSystem = false;
    s.command = ref.item().id;
    s.done = true;
    return true;
}

void chooseItem(MenuSession& s, std::size_t level, int index)
{
    if (level >= s.popups.size())
        return;
    const ItemRef before = findItem(s.popups[level].menu, static_cast<UINT>(index), MF_BYPOSITION);
    if (!before)
        return;
    // Kept so the item can be recognised after selectItem has sent its message.
    const UINT id = before.item().id;
    // An item already highlighted is not selected again, which would close its sub-popup and
    // repeat the message to the owner.
    if (s.popups[level].selected != index)
        selectItem(s, level, index);
    // The owner may have changed or destroyed the menu when told of the highlight: only the
    // same item is chosen.
    ItemRef ref = level < s.popups.size() ? findItem(s.popups[level].menu, static_cast<UINT>(index), MF_BYPOSITION)
                                          : ItemRef{};
    if (!ref || ref.item().id != id)
        return;
    const MenuItem& item = ref.item();
    if (!isSelectable(item))
        return;
    if (isPopupItem(item)) {
        // With the keyboard the first item of the new popup is highlighted at once; with the mouse
        // none is until the pointer reaches one.
        openSubPopup(s, level, !s.byMouse);
        return;
    }
    // Only recorded here; endSession posts it, as WM_SYSCOMMAND if it came from the system menu.
    s.chosen = true;
    s.chosenFromSystem = isSystemLevel(s);
    s.command = item.id;
    s.done = true;
}

} // namespace win16::user
