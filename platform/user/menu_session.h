// A menu session: the modal state while the user moves through a window's menu bar, its
// system menu and their popups, and the messages it sends on each change.
#pragma once

#include "win16/types.h"

#include <vector>

namespace win16::user {

// The bar level of a session: the bar's items 0..n-1 and the system-menu box.
constexpr int kSystemBox = -1;
constexpr int kNoBarItem = -2;

struct OpenPopup {
    HMENU menu = 0;
    HWND window = 0;
    int selected = -1;
};

struct MenuSession {
    HWND owner = 0;
    HMENU bar = 0;     // 0 when the window has none (a session of the system menu alone)
    HMENU sysMenu = 0; // 0 when the window has none
    int barSelected = kNoBarItem;
    std::vector<OpenPopup> popups; // popups[0] hangs from the bar level
    bool byMouse = false;
    bool done = false;
    bool chosen = false;
    bool chosenFromSystem = false;
    UINT command = 0;
};

// The session in progress, if any.
MenuSession* activeSession();
// Starts a session on the owner with the menu it opens (the bar or the system menu): sends
// WM_INITMENU. False when a session runs already.
bool beginSession(MenuSession& s, HMENU initial);
// Ends it: closes the popups, sends the closing WM_MENUSELECT and posts the chosen command.
void endSession(MenuSession& s);

int barItemCount(const MenuSession& s);
// Highlights a bar-level item (kSystemBox for the system menu), closing any open popup.
void selectBar(MenuSession& s, int index);
// Sends WM_MENUSELECT for the highlighted bar-level item again (a popup closed above it).
void announceBar(const MenuSession& s);
// Opens the popup of the highlighted bar-level item; selectFirst highlights its first item.
void openBarPopup(MenuSession& s, bool selectFirst);
// Highlights an item of an open popup (closing the popups below it), or none with -1.
void selectItem(MenuSession& s, std::size_t level, int index);
// Opens the popup of the highlighted item of a popup level.
void openSubPopup(MenuSession& s, std::size_t level, bool selectFirst);
// Closes the popups from a level on.
void closePopupsFrom(MenuSession& s, std::size_t level);
// The highlighted bar item is a command: it is chosen. False for a popup item or none.
bool chooseBarCommand(MenuSession& s);
// An item was chosen: a command ends the session, a popup item opens its popup.
void chooseItem(MenuSession& s, std::size_t level, int index);
// Screen rectangle of a bar-level item, empty when it is not on the screen.
RECT barItemRect(const MenuSession& s, int index);
// The bar-level item at a screen point, or kNoBarItem.
int barItemAt(const MenuSession& s, POINT screen);

} // namespace win16::user
