// Building and changing menus: AppendMenu, InsertMenu, ModifyMenu, DeleteMenu, RemoveMenu.
#include "user/menu.h"

#include <optional>

namespace win16::user {
namespace {

// A menu must not end up inside itself: the popup may not be the menu or hold it.
bool contains(HMENU outer, HMENU inner, int depth)
{
    // Running past this depth counts as containing, so a tree too deep to check is refused rather
    // than accepted.
    constexpr int kMaxDepth = 16;
    if (outer == inner)
        return true;
    const Menu* menu = menuFromHandle(outer);
    if (!menu || depth > kMaxDepth)
        return depth > kMaxDepth;
    for (const MenuItem& item : menu->items) {
        if (isPopupItem(item) && contains(item.id, inner, depth + 1))
            return true;
    }
    return false;
}

// The item that the arguments describe, or none when they are not valid for the menu.
std::optional<MenuItem> makeItem(HMENU hMenu, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem)
{
    MenuItem item;
    item.flags = uFlags & kItemStateBits;
    // A separator drops the other state bits and its text. Losing MF_POPUP matters: its id is then
    // not taken for a popup handle by the search or by DestroyMenu.
    if (item.flags & MF_SEPARATOR) {
        item.flags = MF_SEPARATOR;
        item.id = uIDNewItem;
        return item;
    }
    // For a popup item uIDNewItem is a menu handle. It must name a live menu that neither is hMenu
    // nor leads to it, since the recursive walks over popups rely on there being no ring.
    if ((item.flags & MF_POPUP) && (!menuFromHandle(uIDNewItem) || contains(uIDNewItem, hMenu, 0)))
        return std::nullopt;
    item.id = uIDNewItem;
    item.text = lpNewItem ? lpNewItem : "";
    return item;
}

// An index equal to the item count appends. The insertion shifts later items and may reallocate
// the vector, so references to items and later indexes taken before it no longer hold.
BOOL insertAt(Menu& menu, std::size_t index, const MenuItem& item)
{
    menu.items.insert(menu.items.begin() + static_cast<std::ptrdiff_t>(index), item);
    return TRUE;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" {

BOOL AppendMenu(HMENU hMenu, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem)
{
    Menu* menu = menuFromHandle(hMenu);
    if (!menu)
        return FALSE;
    auto item = makeItem(hMenu, uFlags, uIDNewItem, lpNewItem);
    return item ? insertAt(*menu, menu->items.size(), *item) : FALSE;
}

// Inserts before the named item; a position past the end (by position, or -1) appends.
BOOL InsertMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem)
{
    Menu* menu = menuFromHandle(hMenu);
    if (!menu)
        return FALSE;
    auto item = makeItem(hMenu, uFlags, uIDNewItem, lpNewItem);
    if (!item)
        return FALSE;
    if ((uFlags & MF_BYPOSITION) && uPosition >= menu->items.size())
        return insertAt(*menu, menu->items.size(), *item);
    ItemRef ref = findItem(hMenu, uPosition, uFlags);
    if (!ref)
        return FALSE;
    // By command the found item may sit in a popup of hMenu; the new item then goes into that
    // popup, not into hMenu.
    return insertAt(*ref.menu, static_cast<std::size_t>(ref.index), *item);
}

BOOL ModifyMenu(HMENU hMenu, UINT uPosition, UINT uFlags, UINT uIDNewItem, LPCSTR lpNewItem)
{
    ItemRef ref = findItem(hMenu, uPosition, uFlags);
    if (!ref)
        return FALSE;
    // The ring check uses the menu that really holds the item, which by command can be a popup
    // below hMenu.
    auto item = makeItem(ref.menu->handle, uFlags, uIDNewItem, lpNewItem);
    if (!item)
        return FALSE;
    // The copy keeps the old popup handle past the overwrite. The old popup is destroyed only if
    // the new item no longer names it, so changing just the text or state of a popup item leaves
    // its menu alive.
    const MenuItem old = ref.item();
    ref.item() = *item;
    if (isPopupItem(old) && (!isPopupItem(*item) || item->id != old.id))
        DestroyMenu(old.id);
    return TRUE;
}

BOOL RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    ItemRef ref = findItem(hMenu, uPosition, uFlags);
    if (!ref)
        return FALSE;
    // Only the item goes. A popup it named stays in the store with its handle valid, so the caller
    // can attach it again or must destroy it; DeleteMenu destroys it as well.
    ref.menu->items.erase(ref.menu->items.begin() + ref.index);
    return TRUE;
}

BOOL DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    ItemRef ref = findItem(hMenu, uPosition, uFlags);
    if (!ref)
        return FALSE;
    // Copied because the erase ends the item's life and its popup handle is still needed. Erasing
    // first also means the menu does not name a popup that is already destroyed.
    const MenuItem old = ref.item();
    ref.menu->items.erase(ref.menu->items.begin() + ref.index);
    if (isPopupItem(old))
        DestroyMenu(old.id);
    return TRUE;
}

} // extern "C"
