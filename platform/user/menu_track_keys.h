// The keyboard in a menu session: arrows, Enter, Escape, Alt and F10, and mnemonics.
#pragma once

#include "user/menu_session.h"

namespace win16::user {

void menuKeyDown(MenuSession& s, WPARAM vk);
void menuChar(MenuSession& s, WPARAM ch);
// The first item of a menu whose mnemonic is the (lower-case) character, or -1.
int itemWithMnemonic(HMENU menu, char c);
// Enter or a mnemonic on the bar: a command item is chosen, a popup opens with its first item.
void openFromBar(MenuSession& s);
// Highlights the first item of an open popup that is no separator.
void selectFirstOf(MenuSession& s, std::size_t level);

} // namespace win16::user
