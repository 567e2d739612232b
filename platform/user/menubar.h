// What the window frame and the default window procedure need of the menus.
#pragma once

#include "user/window.h"

namespace win16::user {

// Height of a window's menu bar when it is laid out in the given width (0 without a menu).
int menuBarHeight(const Window& w, int width);
// Draws the menu bar into a DC of the whole window; bar is in that DC's coordinates.
void drawMenuBar(HDC windowDC, const Window& w, const RECT& bar);
// Menu sessions the user starts: a press on the bar at a screen point, the system-menu box,
// and keys (SC_KEYMENU: 0 selects the bar, ' ' opens the system menu, a letter its popup).
void trackMenuBarMouse(HWND hwnd, POINT screenPoint);
void trackSystemMenu(HWND hwnd);
void trackMenuKey(HWND hwnd, WPARAM key);
// A window goes away: it drops its hold on its menu and its system menu.
void releaseWindowMenus(Window& w);
// Shut-down, after the last window: frees every menu left and resets the clipboard and caret.
void shutdownMenus();

} // namespace win16::user
