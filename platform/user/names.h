// Texts at the interfaces that may stand for atoms or resource numbers: a value below 0x10000
// is a number carried in a pointer, never a text to read.
#pragma once

#include "win16/types.h"

#include <cstdint>
#include <string>

namespace win16::user {

inline bool isTextPointer(LPCSTR p)
{
    return reinterpret_cast<std::uintptr_t>(p) >= 0x10000;
}

// The text, or "#n" for a number.
inline std::string nameOrAtom(LPCSTR p)
{
    if (isTextPointer(p))
        return p;
    std::string text = std::to_string(reinterpret_cast<std::uintptr_t>(p));
    text.insert(text.begin(), '#');
    return text;
}

} // namespace win16::user
