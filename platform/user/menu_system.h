// The windows' own copies of the system menu.
#pragma once

#include "win16/types.h"

namespace win16::user {

// The window's system menu, made on first use; 0 for a window without WS_SYSMENU.
HMENU systemMenuOf(HWND hwnd);
// Greys the standard items as the window's state and style say (before the menu opens).
void refreshSystemMenu(HWND hwnd);
// The window goes: its copy goes with it.
void dropSystemMenu(HWND hwnd);
// Shut-down: the menus themselves are freed with every other menu.
void forgetSystemMenus();

} // namespace win16::user
