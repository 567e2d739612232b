/*
 * Finds the character after a single ampersand in a text and folds it to lower case, so that typed
 * keys and labels compare equal.
 */
#include "user/dialog_mnemonic.h"

namespace win16::user {

char lowerAnsi(char c)
{
    const auto u = static_cast<unsigned char>(c);
    const bool ascii = u >= 'A' && u <= 'Z';
    // 0xD7 is the multiplication sign, which has no lower case.
    const bool accented = u >= 0xC0 && u <= 0xDE && u != 0xD7;
    return ascii || accented ? static_cast<char>(u + 0x20) : c;
}

char mnemonicOf(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return lowerAnsi(text[i + 1]);
        // Skips the second half of "&&": "A&&B&C" gives 'c'.
        ++i;
    }
    return 0;
}

} // namespace win16::user
