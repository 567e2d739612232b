// KELTARIS_CB, the window procedure of every bar: mouse and key-down messages become
// notifications posted to the bar (and clicks), coloured field painting is done by the
// library, everything else goes to the status window class.
#include "keltaris.h"
#include "paint.h"
#include "record.h"
#include "state.h"
#include "win16.h"

#include <commctrl.h>

namespace keltaris {
namespace {

constexpr WORD kKindClick = WM_COMMAND;
constexpr WORD kFieldGiven = 0xFFFF; // high word of a position that is a field index already
constexpr LRESULT kNotificationsOff = -1;
constexpr DWORD kHiddenBarStyle = WS_CHILD | WS_CLIPSIBLINGS;

LRESULT callClass(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto classProc = reinterpret_cast<WNDPROC>(GetClassLong(bar, GCL_WNDPROC));
    return classProc ? CallWindowProc(classProc, bar, message, wParam, lParam) : 0;
}

// Posts a notification of the given kind to the bar. Returns the flags in the high word and the
// field index + 1 in the low word, or -1 when the bar's notifications are off.
LRESULT postNotification(HWND bar, WORD kind, WPARAM wParam, LPARAM lParam)
{
    const SHORT message = readRecordWord(bar, REC_NOTIFY_MSG);
    if (message <= MSG_LAST_RESERVED)
        return kNotificationsOff;
    const SHORT field = HIWORD(lParam) == kFieldGiven
                            ? static_cast<SHORT>(LOWORD(lParam))
                            : static_cast<SHORT>(KLX_FIELDIDX(bar, static_cast<SHORT>(LOWORD(lParam))));
    PostMessage(bar, static_cast<UINT>(message), wParam, MAKELPARAM(static_cast<WORD>(field), kind));
    return MAKELONG(static_cast<WORD>(field + 1), static_cast<WORD>(readRecordWord(bar, REC_FLAGS)));
}

void click(HWND bar, WORD flags, WPARAM wParam, LPARAM lParam)
{
    postNotification(bar, kKindClick, wParam, lParam);
    if (flags & NOTIFY_FOCUS)
        SetFocus(bar);
}

void onButtonUp(HWND bar, WORD flags, WORD hit, WPARAM wParam, LPARAM lParam)
{
    LibraryState& s = state();
    if (hit != s.lastPressedField) {
        s.lastPressedField = 0;
        return;
    }
    if (flags & NOTIFY_CLICK)
        click(bar, flags, wParam, lParam);
}

void onDoubleClick(HWND bar, WORD flags, WPARAM wParam, LPARAM lParam)
{
    if ((flags & NOTIFY_DBLCLICK) && !(flags & NOTIFY_CLICK))
        click(bar, flags, wParam, lParam);
}

void onKeyDown(HWND bar, WORD flags, WPARAM wParam)
{
    if (!(flags & NOTIFY_FOCUS) || wParam != VK_SPACE)
        return;
    const auto field = static_cast<WORD>(state().lastPressedField - 1);
    postNotification(bar, kKindClick, wParam, MAKELPARAM(field, kFieldGiven));
}

// Mouse and key-down messages: never passed to the control.
LRESULT onInput(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = postNotification(bar, static_cast<WORD>(message), wParam, lParam);
    if (r == kNotificationsOff)
        return 0;
    const WORD flags = HIWORD(r);
    const WORD hit = LOWORD(r);
    switch (message) {
    case WM_LBUTTONDOWN:
        state().lastPressedField = hit;
        break;
    case WM_LBUTTONUP:
        onButtonUp(bar, flags, hit, wParam, lParam);
        break;
    case WM_LBUTTONDBLCLK:
        onDoubleClick(bar, flags, wParam, lParam);
        break;
    case WM_KEYDOWN:
        onKeyDown(bar, flags, wParam);
        break;
    default:
        break;
    }
    return 0;
}

// The control stores the text and border while the bar is hidden, so that it paints nothing;
// then the library paints the field with its colours.
LRESULT onPaintFieldText(HWND bar, WPARAM wParam, LPARAM lParam)
{
    const LONG_PTR previous = SetWindowLong(bar, GWL_STYLE, static_cast<LONG>(kHiddenBarStyle));
    const LRESULT result = callClass(bar, SB_SETTEXT, wParam, lParam);
    SetWindowLong(bar, GWL_STYLE, previous);
    paintField(bar, wParam, reinterpret_cast<LPCSTR>(lParam));
    return result;
}

} // namespace
} // namespace keltaris

extern "C" LRESULT KELTARIS_CB(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case keltaris::MSG_PAINT_FIELD_TEXT:
        return keltaris::onPaintFieldText(window, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_KEYDOWN:
        return keltaris::onInput(window, message, wParam, lParam);
    default:
        return keltaris::callClass(window, message, wParam, lParam);
    }
}
