// Reading and marking menu items: state, text, counts, identifiers, check marks and greying.
#include "user/menu.h"

#include <algorithm>
#include <cstring>

namespace win16::user {
namespace {

// Replaced as a pair: enabling an item clears both bits, whichever of them was set.
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

// Replaces the bits of mask in the item's state; returns the old bits, or -1 for no item.
BOOL changeState(HMENU hMenu, UINT uId, UINT uFlags, UINT mask)
{
    ItemRef ref = findItem(hMenu, uId, uFlags);
    if (!ref || (ref.item().flags & MF_SEPARATOR))
        return -1;
    MenuItem& item = ref.item();
    // Only bits inside mask change, so an MF_BYPOSITION in uFlags is not stored. Greying an
    // enabled item returns 0, and enabling it again returns MF_GRAYED.
    const UINT old = item.flags & mask;
    item.flags = (item.flags & ~mask) | (uFlags & mask);
    return static_cast<BOOL>(old);
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" {

UINT GetMenuState(HMENU hMenu, UINT uId, UINT uFlags)
{
    ItemRef ref = findItem(hMenu, uId, uFlags);
    if (!ref)
        return MF_NOTFOUND;
    const MenuItem& item = ref.item();
    if (!isPopupItem(item))
        return item.flags;
    const Menu* popup = menuFromHandle(item.id);
    // For a popup item the high byte carries the item count, capped at 255 to fit, and the low
    // byte the flags. A greyed popup of 3 items gives 0x0311. A popup menu that no longer exists
    // counts as 0.
    const auto count = popup ? std::min<std::size_t>(popup->items.size(), 0xFF) : 0;
    return static_cast<UINT>((count << 8) | (item.flags & 0xFF));
}

int GetMenuString(HMENU hMenu, UINT uIDItem, LPSTR lpString, int nMaxCount, UINT uFlags)
{
    ItemRef ref = findItem(hMenu, uIDItem, uFlags);
    // Without a usable buffer the call reports the full text length, so a caller can size one.
    if (!lpString || nMaxCount <= 0)
        return ref ? static_cast<int>(ref.item().text.size()) : 0;
    lpString[0] = '\0';
    if (!ref)
        return 0;
    const std::string& text = ref.item().text;
    // One byte is kept for the terminator: a text of 10 with nMaxCount 5 copies 4 characters and
    // returns 4.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(nMaxCount - 1));
    std::memcpy(lpString, text.data(), n);
    lpString[n] = '\0';
    return static_cast<int>(n);
}

int GetMenuItemCount(HMENU hMenu)
{
    const Menu* menu = menuFromHandle(hMenu);
    // An empty menu gives 0 and an invalid handle -1, so callers can tell them apart.
    return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU hMenu, int nPos)
{
    if (nPos < 0)
        return MF_NOTFOUND;
    ItemRef ref = findItem(hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
    // The id of a popup item is a menu handle, which must not be passed off as a command.
    if (!ref || isPopupItem(ref.item()))
        return MF_NOTFOUND;
    return ref.item().id;
}

HMENU GetSubMenu(HMENU hMenu, int nPos)
{
    if (nPos < 0)
        return 0;
    ItemRef ref = findItem(hMenu, static_cast<UINT>(nPos), MF_BYPOSITION);
    if (!ref || !isPopupItem(ref.item()))
        return 0;
    // An item can still name a popup that was destroyed on its own, so the handle is returned only
    // while it leads to a menu.
    return menuFromHandle(ref.item().id) ? ref.item().id : 0;
}

BOOL CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck)
{
    return changeState(hMenu, uIDCheckItem, uCheck, MF_CHECKED);
}

BOOL EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable)
{
    return changeState(hMenu, uIDEnableItem, uEnable, kEnableBits);
}

} // extern "C"
