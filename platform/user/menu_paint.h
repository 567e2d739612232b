// Drawing menus: the bar in a window's frame and the items of a popup window.
#pragma once

#include "user/menu_layout.h"

namespace win16::user {

// The bar at the DC's rectangle bar; highlighted is the selected item or -1.
void paintBar(HDC hdc, const Menu& menu, const RECT& bar, const BarLayout& layout, int highlighted);
// A popup window's whole area (0, 0, size) with its border.
void paintPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, int highlighted);

} // namespace win16::user
