// Virtual keys the drivers produce beyond those of the layer's headers, and key names.
#pragma once

#include "win16/types.h"

#include <optional>
#include <string_view>

namespace win16::display {

// The punctuation keys of a US keyboard, by the virtual-key codes Windows gives them.
namespace vk {
constexpr WPARAM Semicolon = 0xBA;
constexpr WPARAM Equals = 0xBB;
constexpr WPARAM Comma = 0xBC;
constexpr WPARAM Minus = 0xBD;
constexpr WPARAM Period = 0xBE;
constexpr WPARAM Slash = 0xBF;
constexpr WPARAM Backquote = 0xC0;
constexpr WPARAM LeftBracket = 0xDB;
constexpr WPARAM Backslash = 0xDC;
constexpr WPARAM RightBracket = 0xDD;
constexpr WPARAM Quote = 0xDE;
} // namespace vk

// Whether the layer's key translation types a character for the key (letters, digits, space,
// punctuation, the number pad's digits and operators), so that host text for it is redundant.
bool typesCharacter(WPARAM vk);

// The virtual key of a key name, without regard to case: "Enter", "F4", "a", "PgDn", "Num5".
std::optional<WPARAM> keyFromName(std::string_view name);

} // namespace win16::display
