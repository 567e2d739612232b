// Windows ANSI (code page 1252) characters as Unicode code points, for rendering.
#pragma once

namespace win16::gdi {

// The code point of an ANSI byte; the five bytes the code page leaves unassigned give 0.
char32_t ansiToUnicode(unsigned char c);

} // namespace win16::gdi
