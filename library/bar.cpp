// Creating or reusing a bar and laying it out, and fitting it to its parent again.
#include "keltaris.h"
#include "layout.h"
#include "state.h"
#include "statusctl.h"
#include "win16.h"

#include <commctrl.h>

#include <string_view>

namespace {

constexpr LONG kBarStyle = static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);

} // namespace

extern "C" {

LRESULT KLX_SET(HWND parent, WORD id, WORD notifyMsg, WORD notifyFlags, SHORT rightEdge, HANDLE font,
                LPCSTR specification)
{
    HWND bar = keltaris::findStatusWindow(parent);
    // A bar with another identifier is left alone and a new one is created beside it; identifier 0
    // never matches.
    if (bar && GetDlgCtrlID(bar) != 0 && GetDlgCtrlID(bar) == id) {
        if (font == 0)
            font = static_cast<HANDLE>(SendMessage(bar, WM_GETFONT, 0, 0));
        InvalidateRect(bar, nullptr, TRUE);
    } else {
        bar = id != 0 ? CreateStatusWindow(kBarStyle, "", parent, id) : 0;
    }
    if (!IsWindow(bar))
        return 0;
    // Done on reuse too. This is harmless to the chain of procedures, as the bar's procedure takes
    // the original one from the window class, not from a saved value.
    SetWindowLong(bar, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(keltaris::state().fieldProc));
    // A string_view must not be built from a null pointer.
    const std::string_view spec = specification ? specification : "";
    // With an empty specification the font, right edge and notification arguments have no effect.
    if (!spec.empty())
        keltaris::layoutFields(bar, notifyMsg, notifyFlags, rightEdge, font, spec);
    return keltaris::fromShort(bar);
}

LRESULT KELTARIS(HWND window)
{
    const HWND bar = keltaris::findStatusWindow(window);
    // Posted, so the bar changes size only once the program dispatches messages.
    if (bar)
        PostMessage(bar, WM_SIZE, 0, 0);
    return keltaris::state().lastResult;
}

} // extern "C"
