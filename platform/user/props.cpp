// Window properties: named handles attached to a window, names without regard to case.
#include "user/window.h"

#include <cstdint>
#include <string>

namespace {

// A property name; a value below 0x10000 in place of a text is an atom.
std::string propName(LPCSTR name)
{
    auto value = reinterpret_cast<std::uintptr_t>(name);
    if (value < 0x10000)
        return "#" + std::to_string(value);
    return name;
}

} // namespace

using namespace win16::user;

extern "C" {

BOOL SetProp(HWND hwnd, LPCSTR lpString, HANDLE hData)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || !lpString)
        return FALSE;
    w->props[propName(lpString)] = hData;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR lpString)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || !lpString)
        return 0;
    auto it = w->props.find(propName(lpString));
    return it == w->props.end() ? 0 : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR lpString)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || !lpString)
        return 0;
    auto it = w->props.find(propName(lpString));
    if (it == w->props.end())
        return 0;
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

} // extern "C"
