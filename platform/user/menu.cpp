// The store of menu objects, their creation and destruction, and item lookup.
#include "user/menu.h"

#include "kernel/handles.h"

#include <map>
#include <memory>

namespace win16::user {
namespace {

// The map owns each menu object, while the handle table is given only a plain pointer to it. An
// entry must therefore leave both together, or a handle would go on naming a deleted object.
std::map<HMENU, std::unique_ptr<Menu>>& store()
{
    static std::map<HMENU, std::unique_ptr<Menu>> menus;
    return menus;
}

// Searches depth first in item order, so a match inside an earlier popup wins over a later item of
// the outer menu. A popup item is never matched itself, because its id is a handle and could equal
// a command by chance.
ItemRef findByCommand(Menu& menu, UINT id, int depth)
{
    // Bounds the recursion if menus are nested very deeply or in a ring. The menu asked for is
    // depth 0, so depths 0 to 16 are searched.
    constexpr int kMaxDepth = 16;
    if (depth > kMaxDepth)
        return {};
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (isPopupItem(item)) {
            if (Menu* sub = menuFromHandle(item.id)) {
                if (ItemRef found = findByCommand(*sub, id, depth + 1))
                    return found;
            }
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return ItemRef{&menu, static_cast<int>(i)};
        }
    }
    return {};
}

} // namespace

Menu* menuFromHandle(HMENU hMenu)
{
    return handleObject<Menu>(hMenu, HandleKind::Menu);
}

ItemRef findItem(HMENU hMenu, UINT uPosition, UINT uFlags)
{
    Menu* menu = menuFromHandle(hMenu);
    if (!menu)
        return {};
    if (uFlags & MF_BYPOSITION) {
        if (uPosition >= menu->items.size())
            return {};
        return ItemRef{menu, static_cast<int>(uPosition)};
    }
    return findByCommand(*menu, uPosition, 0);
}

HMENU newMenu(bool popup)
{
    auto menu = std::make_unique<Menu>();
    menu->isPopup = popup;
    HMENU h = handleAlloc(HandleKind::Menu, menu.get());
    if (!h)
        return 0;
    // Reached only with a valid handle; on failure above, the unique_ptr deletes the unregistered
    // object.
    menu->handle = h;
    store()[h] = std::move(menu);
    return h;
}

void destroyAllMenus()
{
    for (auto& [h, menu] : store())
        handleFree(h);
    store().clear();
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HMENU CreateMenu()
{
    return newMenu(false);
}

HMENU CreatePopupMenu()
{
    return newMenu(true);
}

BOOL DestroyMenu(HMENU hMenu)
{
    auto it = store().find(hMenu);
    if (it == store().end() || !menuFromHandle(hMenu))
        return FALSE;
    // The object moves to a local and its entry goes before the popups are destroyed. A popup that
    // leads back here then finds no entry and the recursion ends, while the item list stays alive
    // for the loop.
    std::unique_ptr<Menu> menu = std::move(it->second);
    store().erase(it);
    win16::handleFree(hMenu);
    for (const MenuItem& item : menu->items) {
        if (isPopupItem(item))
            DestroyMenu(item.id);
    }
    return TRUE;
}

} // extern "C"
