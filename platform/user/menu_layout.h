// Where the items of a menu bar and of a popup menu lie.
#pragma once

#include "user/menu.h"
#include "win16/types.h"

#include <vector>

namespace win16::user {

// A bar laid out in a width: one rectangle per item, relative to the bar's top-left corner;
// items that do not fit wrap onto more rows.
struct BarLayout {
    std::vector<RECT> items;
    int height = 0;
};
BarLayout layoutBar(const Menu& menu, int width);

// A popup: one rectangle per item relative to the popup window, the column where the text
// after a tab begins, and the window's size with its border.
struct PopupLayout {
    std::vector<RECT> items;
    int tabColumn = 0;
    SIZE size{};
};
PopupLayout layoutPopup(const Menu& menu);

constexpr int kPopupBorder = 2;
constexpr int kCheckColumn = 16;
constexpr int kPopupRightMargin = 16;
constexpr int kTabGap = 24;
constexpr int kSeparatorHeight = 8;
constexpr int kBarItemPadding = 8;

// The item at a point (same coordinates as the rectangles), or -1.
int itemAt(const std::vector<RECT>& items, POINT pt);

} // namespace win16::user
