// The library's exports that are not about fields: instance, module directory, window style,
// finding bars and releasing their records.
#include "keltaris.h"
#include "namedir.h"
#include "record.h"
#include "state.h"
#include "statusctl.h"
#include "win16.h"

using keltaris::fromShort;
using keltaris::state;

extern "C" {

LRESULT KLX_INSTANCE()
{
    return MAKELONG(state().instance, 0);
}

LRESULT NAME_DIR(HANDLE module)
{
    const std::string name = keltaris::moduleFileName(module);
    const bool development = name.find(keltaris::kDevelopmentEnvironment) != std::string::npos;
    std::string& dir = state().directory;
    // Kept in the library's state because the caller gets the address of its characters; the next
    // call replaces the text.
    dir = keltaris::moduleDirectory(name, development ? keltaris::currentDirectory() : std::string());
    return reinterpret_cast<LRESULT>(dir.c_str());
}

LRESULT WINDOW_REDRAW(HWND window, DWORD style)
{
    const auto previous = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style != 0 ? style : previous));
    // Going through LONG sign-extends the style, as the header promises for 32-bit results: a
    // window with WS_POPUP, the top bit, gives a negative value.
    return static_cast<LONG>(previous);
}

LRESULT KLX_HWNDFIND(HWND window)
{
    return fromShort(keltaris::findStatusWindow(window));
}

LRESULT KLX_HWNDIS(HWND window)
{
    // Tests the given window only; unlike KLX_HWNDFIND it does not look at children or siblings.
    return fromShort(keltaris::isStatusClass(window) ? window : 0);
}

LRESULT KLX_FREE(HWND window)
{
    const HWND bar = keltaris::findStatusWindow(window);
    const LRESULT freed = fromShort(bar ? keltaris::freeRecord(bar) : 0);
    // Stored even when it is 0, since KELTARIS returns this value until the next KLX_FREE.
    state().lastResult = static_cast<LONG>(freed);
    return freed;
}

} // extern "C"
