/*
 * Translates key names into virtual keys and decides which virtual keys type a character. A name
 * is lowered, then tried as a single letter or digit, as a table entry, and last as a numbered
 * function or number-pad key. The character test is separate and works on code ranges alone. No
 * state is kept between calls.
 */
#include "display/keys.h"

#include "win16/messages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace win16::display {
namespace {

struct NamedKey {
    std::string_view name;
    WPARAM vk;
};

// Names must be written in lower case here, because they are compared with the lowered input.
// Several names may share one key.
constexpr std::array kNamedKeys = {
    NamedKey{"enter", VK_RETURN},      NamedKey{"return", VK_RETURN},   NamedKey{"tab", VK_TAB},
    NamedKey{"escape", VK_ESCAPE},     NamedKey{"esc", VK_ESCAPE},      NamedKey{"space", VK_SPACE},
    NamedKey{"backspace", VK_BACK},    NamedKey{"delete", VK_DELETE},   NamedKey{"del", VK_DELETE},
    NamedKey{"insert", VK_INSERT},     NamedKey{"ins", VK_INSERT},      NamedKey{"home", VK_HOME},
    NamedKey{"end", VK_END},           NamedKey{"pgup", VK_PRIOR},      NamedKey{"pageup", VK_PRIOR},
    NamedKey{"pgdn", VK_NEXT},         NamedKey{"pagedown", VK_NEXT},   NamedKey{"left", VK_LEFT},
    NamedKey{"right", VK_RIGHT},       NamedKey{"up", VK_UP},           NamedKey{"down", VK_DOWN},
    NamedKey{"shift", VK_SHIFT},       NamedKey{"ctrl", VK_CONTROL},    NamedKey{"control", VK_CONTROL},
    NamedKey{"alt", VK_MENU},          NamedKey{"capslock", VK_CAPITAL}, NamedKey{"numlock", VK_NUMLOCK},
    NamedKey{"scrolllock", VK_SCROLL}, NamedKey{"pause", VK_PAUSE},     NamedKey{"printscreen", VK_SNAPSHOT},
    NamedKey{"multiply", VK_MULTIPLY}, NamedKey{"add", VK_ADD},         NamedKey{"subtract", VK_SUBTRACT},
    NamedKey{"decimal", VK_DECIMAL},   NamedKey{"divide", VK_DIVIDE},   NamedKey{";", vk::Semicolon},
    NamedKey{"=", vk::Equals},         NamedKey{",", vk::Comma},        NamedKey{"-", vk::Minus},
    NamedKey{".", vk::Period},         NamedKey{"/", vk::Slash},        NamedKey{"`", vk::Backquote},
    NamedKey{"[", vk::LeftBracket},    NamedKey{"\\", vk::Backslash},   NamedKey{"]", vk::RightBracket},
    NamedKey{"'", vk::Quote},
};

// The number after a prefix ("F12" -> 12, "Num5" -> 5), if the name is the prefix and a number.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix)
{
    // A bare prefix is no match: at least one character must follow it.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    int n = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // The digits must reach the end of the name, so "f1x" is refused. A minus sign does parse,
    // which is why callers check the lower bound too.
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return n;
}

} // namespace

bool typesCharacter(WPARAM vk)
{
    // Letter and digit keys have the codes of their upper-case ASCII characters.
    const bool alphanumeric = (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z');
    const bool numPad = vk >= VK_NUMPAD0 && vk <= VK_DIVIDE;
    // Two ranges, because the codes between Backquote (0xC0) and LeftBracket (0xDB) belong to no
    // key of this set.
    const bool punctuation = (vk >= vk::Semicolon && vk <= vk::Backquote) || (vk >= vk::LeftBracket && vk <= vk::Quote);
    return alphanumeric || numPad || punctuation || vk == VK_SPACE;
}

std::optional<WPARAM> keyFromName(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Comes before the prefix rules, so "f" alone is the letter key F, not an unfinished function
    // key.
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])))
        return static_cast<WPARAM>(std::toupper(static_cast<unsigned char>(lower[0])));
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == lower)
            return key.vk;
    }
    // "f4" gives VK_F1 + 3, which is VK_F4; "f13" is out of range and ends as no key.
    if (auto f = numberAfter(lower, "f"); f && *f >= 1 && *f <= 12)
        return static_cast<WPARAM>(VK_F1 + *f - 1);
    if (auto n = numberAfter(lower, "num"); n && *n >= 0 && *n <= 9)
        return static_cast<WPARAM>(VK_NUMPAD0 + *n);
    return std::nullopt;
}

} // namespace win16::display
