// The keyboard in a menu session.
#include "user/menu_track_keys.h"

#include "user/dialog_mnemonic.h"
#include "user/menu.h"
#include "win16.h"

namespace win16::user {
namespace {

// The next item in a direction that is not a separator, wrapping around; -1 for none.
int stepItem(HMENU menu, int from, int direction)
{
    const Menu* m = menuFromHandle(menu);
    if (!m || m->items.empty())
        return -1;
    const int n = static_cast<int>(m->items.size());
    // With nothing selected the start lies just outside the list, so the first step lands on an
    // end: for n = 5, (-1 + 1 + 5) % 5 = 0 going down and (5 - 1 + 5) % 5 = 4 going up.
    int i = from < 0 ? (direction > 0 ? -1 : n) : from;
    // At most n steps, so a menu of separators alone gives -1 instead of looping forever. The nth
    // step comes back to the start item, so a sole usable item keeps the highlight.
    for (int tries = 0; tries < n; ++tries) {
        i = (i + direction + n) % n;
        if (!(m->items[static_cast<std::size_t>(i)].flags & MF_SEPARATOR))
            return i;
    }
    return -1;
}

// The bar-level items in order: the system box first when there is one, then the bar's items.
int stepBar(const MenuSession& s, int direction)
{
    const int first = s.sysMenu ? kSystemBox : 0;
    const int last = barItemCount(s) - 1;
    if (last < first)
        return s.barSelected;
    // kSystemBox is -1, so plain arithmetic passes between the box and item 0. With a box and
    // three items, right of 2 wraps to -1, and left of -1 gives -2, which wraps to 2.
    int next = s.barSelected + direction;
    if (next > last)
        next = first;
    if (next < first)
        next = last;
    return next;
}

void moveAcrossBar(MenuSession& s, int direction)
{
    // Read this before selectBar, which closes any open popup; the new item's popup opens only if
    // one was open before.
    const bool wasOpen = !s.popups.empty();
    const int next = stepBar(s, direction);
    if (next == s.barSelected)
        return;
    selectBar(s, next);
    if (wasOpen) {
        openBarPopup(s, false);
        if (!s.popups.empty())
            selectFirstOf(s, 0);
    }
}

void onEscape(MenuSession& s)
{
    if (s.popups.empty()) {
        s.done = true;
        return;
    }
    closePopupsFrom(s, s.popups.size() - 1);
    // The level above takes over again with the item it already had highlighted, or the bar item
    // does once no popup is left.
    if (!s.popups.empty())
        selectItem(s, s.popups.size() - 1, s.popups.back().selected);
    else
        announceBar(s);
}

void onVertical(MenuSession& s, int direction)
{
    if (s.popups.empty()) {
        openBarPopup(s, false);
        if (!s.popups.empty())
            selectFirstOf(s, 0);
        return;
    }
    const std::size_t level = s.popups.size() - 1;
    selectItem(s, level, stepItem(s.popups[level].menu, s.popups[level].selected, direction));
}

void onRight(MenuSession& s)
{
    if (!s.popups.empty()) {
        const std::size_t level = s.popups.size() - 1;
        // This reference points into the popups vector, so it must not be used after openSubPopup,
        // which may add an entry and move the storage.
        const OpenPopup& open = s.popups[level];
        ItemRef ref = open.selected >= 0 ? findItem(open.menu, static_cast<UINT>(open.selected), MF_BYPOSITION)
                                         : ItemRef{};
        if (ref && isPopupItem(ref.item()) && isSelectable(ref.item())) {
            openSubPopup(s, level, true);
            return;
        }
    }
    moveAcrossBar(s, 1);
}

void onLeft(MenuSession& s)
{
    // From a nested popup Left goes back one level; from popups[0] it moves to the neighbouring
    // bar-level item instead.
    if (s.popups.size() > 1) {
        closePopupsFrom(s, s.popups.size() - 1);
        return;
    }
    moveAcrossBar(s, -1);
}

void onReturn(MenuSession& s)
{
    if (s.popups.empty()) {
        openFromBar(s);
        return;
    }
    const std::size_t level = s.popups.size() - 1;
    if (s.popups[level].selected >= 0)
        chooseItem(s, level, s.popups[level].selected);
}

} // namespace

void selectFirstOf(MenuSession& s, std::size_t level)
{
    selectItem(s, level, stepItem(s.popups[level].menu, -1, 1));
}

void openFromBar(MenuSession& s)
{
    if (chooseBarCommand(s))
        return;
    openBarPopup(s, false);
    if (!s.popups.empty())
        selectFirstOf(s, 0);
}

void menuKeyDown(MenuSession& s, WPARAM vk)
{
    s.byMouse = false;
    switch (vk) {
    // Alt and F10 end the session from any depth, while Escape goes back one popup at a time.
    case VK_MENU:
    case VK_F10:
        s.done = true;
        break;
    case VK_ESCAPE:
        onEscape(s);
        break;
    case VK_LEFT:
        onLeft(s);
        break;
    case VK_RIGHT:
        onRight(s);
        break;
    case VK_UP:
        onVertical(s, -1);
        break;
    case VK_DOWN:
        onVertical(s, 1);
        break;
    case VK_RETURN:
        onReturn(s);
        break;
    default:
        break;
    }
}

int itemWithMnemonic(HMENU menu, char c)
{
    const Menu* m = menuFromHandle(menu);
    if (!m)
        return -1;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
        if (mnemonicOf(m->items[i].text) == c)
            return static_cast<int>(i);
    }
    return -1;
}

void menuChar(MenuSession& s, WPARAM ch)
{
    const char c = lowerAnsi(static_cast<char>(ch));
    // Enter and Escape also arrive here as characters below 0x20 after their key-down was handled;
    // dropping them keeps one press from acting twice. The unsigned cast keeps letters above 0x7F
    // from comparing as negative.
    if (static_cast<unsigned char>(c) < 0x20)
        return;
    s.byMouse = false;
    if (s.popups.empty()) {
        const bool systemBox = c == ' ' && s.sysMenu;
        // kSystemBox has the same value, -1, as "no mnemonic found", so the systemBox flag must
        // tell the two apart in the test below.
        const int index = systemBox ? kSystemBox : itemWithMnemonic(s.bar, c);
        if (index < 0 && !systemBox)
            return;
        selectBar(s, index);
        openFromBar(s);
        return;
    }
    const std::size_t level = s.popups.size() - 1;
    const int index = itemWithMnemonic(s.popups[level].menu, c);
    if (index >= 0)
        chooseItem(s, level, index);
}

} // namespace win16::user
