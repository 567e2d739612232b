/*
 * Converts text between UTF-8 and code page 1252, one character at a time. Both directions take
 * the irregular part of the code page from gdi::ansiToUnicode, so they agree with each other.
 * Decoding UTF-8 checks each sequence before mapping it; bad input costs one byte and gives a '?',
 * and reading resumes at the next byte.
 */
#include "display/cp1252.h"

#include "gdi/cp1252.h"

#include <cstdint>

namespace win16::display {
namespace {

constexpr char kReplacement = '?';

char toAnsi(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Searches the table backwards for the one irregular range: U+20AC, the euro sign, is found at
    // 0x80.
    for (unsigned b = 0x80; b < 0xA0; ++b) {
        if (gdi::ansiToUnicode(static_cast<unsigned char>(b)) == cp)
            return static_cast<char>(b);
    }
    return kReplacement;
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot start one.
int sequenceLength(std::uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms, so two-byte sequences need no overlong check
    // later.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Three bytes are enough, as code page 1252 and U+FFFD stay below 0x10000. U+20AC becomes E2 82
// AC.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string ansiToUtf8(std::string_view ansi)
{
    constexpr char32_t kUnknown = 0xFFFD;
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t cp = gdi::ansiToUnicode(byte);
        // A 0 from the table marks an unused byte, except for byte 0, which really is U+0000.
        appendUtf8(out, cp == 0 && byte != 0 ? kUnknown : cp);
    }
    return out;
}

std::string utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + length > utf8.size()) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for length 3 it is 0x0F, so 0xE2 gives 2.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        // Surrogates are not characters in UTF-8 and are refused too. Skipping only the lead keeps
        // good text after a broken sequence: E2 41 gives "?A".
        if (!valid || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        out += toAnsi(cp);
        i += length;
    }
    return out;
}

} // namespace win16::display
