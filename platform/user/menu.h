// The menu objects behind the menu handles, shared by the menu functions, the bar, the popup
// windows and the tracking loop.
#pragma once

#include "win16/menus.h"

#include <string>
#include <vector>

namespace win16::user {

// The bits of an item that the menu keeps; the rest of a flags argument only addresses.
constexpr UINT kItemStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK;

struct MenuItem {
    UINT flags = 0;
    UINT id = 0;      // command identifier; for a popup item its popup's handle
    std::string text; // "&" marks the mnemonic; a tab separates the right-aligned part
};

struct Menu {
    HMENU handle = 0;
    bool isPopup = false;
    bool isSystem = false;
    std::vector<MenuItem> items;
};

Menu* menuFromHandle(HMENU hMenu);

struct ItemRef {
    Menu* menu = nullptr; // the menu that holds the item (a popup of the one searched, by command)
    int index = -1;

    MenuItem& item() const { return menu->items[static_cast<std::size_t>(index)]; }
    explicit operator bool() const { return menu != nullptr; }
};

// The item that uPosition and the MF_BYPOSITION bit of uFlags name; by command the popups of
// the menu are searched too.
ItemRef findItem(HMENU hMenu, UINT uPosition, UINT uFlags);

inline bool isPopupItem(const MenuItem& item)
{
    return (item.flags & MF_POPUP) != 0;
}
inline bool isSelectable(const MenuItem& item)
{
    return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}

// A new menu object with its handle (0 when the table is full).
HMENU newMenu(bool popup);
// Destroys every menu still alive (shut-down).
void destroyAllMenus();

} // namespace win16::user
