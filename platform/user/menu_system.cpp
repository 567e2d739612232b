// The system menu: each window with WS_SYSMENU gets its own copy of the standard items, greyed
// as the window's state and style say.
#include "user/menu_system.h"

#include "user/menu.h"
#include "user/window.h"
#include "win16.h"

#include <map>

namespace win16::user {
namespace {

// Keeps one popup menu per window in a map from window handle to menu handle and hands it out as
// that window's system menu. The first request builds the menu, stores it and greys its items;
// later ones return the stored handle. refreshSystemMenu sets the grey state anew from the style
// bits, and GetSystemMenu with bRevert destroys the copy, so the next request builds a fresh one.
std::map<HWND, HMENU>& copies()
{
    static std::map<HWND, HMENU> menus;
    return menus;
}

HMENU buildSystemMenu()
{
    HMENU h = CreatePopupMenu();
    AppendMenu(h, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(h, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(h, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(h, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(h, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    AppendMenu(h, MF_SEPARATOR, 0, nullptr);
    AppendMenu(h, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
    if (Menu* menu = menuFromHandle(h))
        menu->isSystem = true;
    return h;
}

void greyUnless(HMENU h, UINT id, bool enabled)
{
    EnableMenuItem(h, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

HMENU systemMenuOf(HWND hwnd)
{
    auto it = copies().find(hwnd);
    // A stored handle whose menu no longer exists fails this test; the code below then builds a
    // new menu and overwrites the entry.
    if (it != copies().end() && menuFromHandle(it->second))
        return it->second;
    const Window* w = windowFromHandle(hwnd);
    if (!w || !(w->style & WS_SYSMENU))
        return 0;
    HMENU h = buildSystemMenu();
    // Store the entry before the refresh, which looks the menu up in the map and greys nothing if
    // it finds none.
    copies()[hwnd] = h;
    refreshSystemMenu(hwnd);
    return h;
}

void refreshSystemMenu(HWND hwnd)
{
    auto it = copies().find(hwnd);
    const Window* w = windowFromHandle(hwnd);
    if (it == copies().end() || !w)
        return;
    const HMENU h = it->second;
    const bool minimized = (w->style & WS_MINIMIZE) != 0;
    const bool maximized = (w->style & WS_MAXIMIZE) != 0;
    // For a maximized window with a sizing frame and both boxes, Restore and Minimize stay enabled
    // while Move, Size and Maximize turn grey.
    greyUnless(h, SC_RESTORE, minimized || maximized);
    greyUnless(h, SC_MOVE, !maximized);
    greyUnless(h, SC_SIZE, (w->style & WS_THICKFRAME) && !minimized && !maximized);
    greyUnless(h, SC_MINIMIZE, (w->style & WS_MINIMIZEBOX) && !minimized);
    greyUnless(h, SC_MAXIMIZE, (w->style & WS_MAXIMIZEBOX) && !maximized);
}

void dropSystemMenu(HWND hwnd)
{
    auto it = copies().find(hwnd);
    if (it == copies().end())
        return;
    DestroyMenu(it->second);
    copies().erase(it);
}

void forgetSystemMenus()
{
    copies().clear();
}

} // namespace win16::user

extern "C" HMENU GetSystemMenu(HWND hwnd, BOOL bRevert)
{
    if (bRevert) {
        win16::user::dropSystemMenu(hwnd);
        return 0;
    }
    return win16::user::systemMenuOf(hwnd);
}
