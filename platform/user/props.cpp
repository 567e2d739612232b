// Window properties: named handles attached to a window, names without regard to case.
#include "user/names.h"
#include "user/window.h"

using namespace win16::user;

extern "C" {

// Keeps a window's properties in its props map, keyed by what nameOrAtom makes of the name, so
// that setting, finding and removing agree on the key. A missing window or a null name gives FALSE
// or 0.
BOOL SetProp(HWND hwnd, LPCSTR lpString, HANDLE hData)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || !lpString)
        return FALSE;
    w->props[nameOrAtom(lpString)] = hData;
    return TRUE;
}

HANDLE GetProp(HWND hwnd, LPCSTR lpString)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || !lpString)
        return 0;
    auto it = w->props.find(nameOrAtom(lpString));
    return it == w->props.end() ? 0 : it->second;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR lpString)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || !lpString)
        return 0;
    auto it = w->props.find(nameOrAtom(lpString));
    if (it == w->props.end())
        return 0;
    // Read before erase makes the iterator invalid; the handle goes back to the caller and is not
    // freed here.
    HANDLE data = it->second;
    w->props.erase(it);
    return data;
}

} // extern "C"
