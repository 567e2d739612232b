// The library-wide state, one instance for every program that has the library loaded.
#pragma once

#include "win16/types.h"

#include <string>
#include <vector>

namespace keltaris {

// The library's private painting message and the limit notification numbers must exceed.
constexpr UINT MSG_PAINT_FIELD_TEXT = 0x0413;
constexpr SHORT MSG_LAST_RESERVED = 0x0414;

struct LibraryState {
    HINSTANCE instance = 0;
    HFONT defaultFont = 0;
    WNDPROC fieldProc = nullptr;
    LONG lastResult = 0;
    SHORT bottomInset = 0;
    WORD lastPressedField = 0;
    COLORREF paintTextColour = 0;
    COLORREF paintBackColour = 0;
    UINT setTextMessage = 0;
    // Result buffers handed to callers, valid until the next call into the library.
    std::string directory;
    std::string text;
    std::vector<SHORT> edges;
};

LibraryState& state();

// A 16-bit result, sign-extended as every export returns it.
inline LRESULT fromShort(int value) { return static_cast<SHORT>(value); }

} // namespace keltaris
