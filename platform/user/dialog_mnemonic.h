// Mnemonics: the character after a single "&" in a menu item's or a control's text.
#pragma once

#include <string_view>

namespace win16::user {

// Lower case of a Windows ANSI character, accented letters included.
char lowerAnsi(char c);
// The text's mnemonic in lower case, or 0 when it has none ("&&" is a plain "&").
char mnemonicOf(std::string_view text);

} // namespace win16::user
