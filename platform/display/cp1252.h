// Host text (UTF-8) to and from the layer's Windows ANSI text (code page 1252).
#pragma once

#include <string>
#include <string_view>

namespace win16::display {

// Characters that code page 1252 lacks, and malformed UTF-8 sequences, become '?'.
std::string utf8ToAnsi(std::string_view utf8);
// The unused bytes of code page 1252 become U+FFFD.
std::string ansiToUtf8(std::string_view ansi);

} // namespace win16::display
