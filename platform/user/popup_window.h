// The windows that show popup menus: top-level, above every other window, never active.
#pragma once

#include "win16/types.h"

namespace win16::user {

// Shows a popup menu with its top-left corner near a screen point, kept on the screen; when it
// does not fit below (or right of) the point, it opens above (or left of) avoid.
HWND createPopupWindow(HWND owner, HMENU menu, POINT at, const RECT& avoid);
void setPopupHighlight(HWND popup, int index);
// The item of the popup under a screen point, or -1; outside is -2.
int popupItemAt(HWND popup, POINT screen);
// Screen rectangle of an item.
RECT popupItemRect(HWND popup, int index);

constexpr int kOutsidePopup = -2;

} // namespace win16::user
