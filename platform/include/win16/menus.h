// USER: menus (menu bars, popups, the system menu).
#pragma once

#include "win16/types.h"

// Item flags of AppendMenu, InsertMenu and ModifyMenu, and the state of GetMenuState.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_MENUBREAK = 0x0040;
// Only in WM_MENUSELECT: the item is highlighted, belongs to the system menu, was reached by mouse.
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_MOUSESELECT = 0x8000;

// The result of GetMenuState, CheckMenuItem and EnableMenuItem for an item that does not exist.
constexpr UINT MF_NOTFOUND = 0xFFFF;

extern "C" {

HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every popup in it; windows that show it lose it.
BOOL DestroyMenu(HMENU hMenu);

// For MF_POPUP the identifier is the popup's handle; the popup then belongs to this menu.
BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem);
BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem);
BOOL ModifyMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem);
// DeleteMenu destroys a popup item's popup; RemoveMenu leaves it to the caller.
BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags);
BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags);

// State bits of an item; for a popup item the popup's item count in the high byte.
UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags);
// Copies at most nMaxCount - 1 characters and a terminator; returns the number copied.
int GetMenuString(HMENU hMenu, UINT uIDItem, LPSTR lpString, int nMaxCount, UINT uFlags);
int GetMenuItemCount(HMENU hMenu);
// The command of the item at a position: 0xFFFF for a popup item or a missing position.
UINT GetMenuItemID(HMENU hMenu, int nPos);
HMENU GetSubMenu(HMENU hMenu, int nPos);
// Both return the item's previous MF_CHECKED resp. MF_GRAYED | MF_DISABLED bits, or -1.
BOOL CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck);
BOOL EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable);

// Attaches a menu bar to a window (0 removes it) and lays out its frame anew.
BOOL SetMenu(HWND hwnd, HMENU hMenu);
HMENU GetMenu(HWND hwnd);
void DrawMenuBar(HWND hwnd);
// The window's own copy of the system menu (bRevert FALSE); TRUE drops the copy and returns 0.
HMENU GetSystemMenu(HWND hwnd, BOOL bRevert);

} // extern "C"
