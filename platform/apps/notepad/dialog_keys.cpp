// Each control of the dialog is subclassed; its dialog keys go through IsDialogMessage, all
// other messages to the control's own procedure.
#include "apps/notepad/dialog_keys.h"

#include <unordered_map>

namespace notepad {
namespace {

std::unordered_map<HWND, WNDPROC>& originals()
{
    static std::unordered_map<HWND, WNDPROC> map;
    return map;
}

// Set while IsDialogMessage hands a key that the control wants back to the control.
bool routing = false;

// Keys that either the dialog takes or that make no character, so that IsDialogMessage's
// own TranslateMessage cannot type a character twice.
bool isDialogKey(UINT msg, WPARAM wParam)
{
    if (msg == WM_CHAR || msg == WM_SYSCHAR)
        return true;
    if (msg != WM_KEYDOWN)
        return false;
    switch (wParam) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

LRESULT dialogKeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto it = originals().find(hwnd);
    if (it == originals().end())
        return DefWindowProc(hwnd, msg, wParam, lParam);
    const WNDPROC original = it->second;
    if (msg == WM_NCDESTROY)
        originals().erase(it);
    if (!routing && isDialogKey(msg, wParam)) {
        MSG m{hwnd, msg, wParam, lParam, GetMessageTime(), POINT{}};
        routing = true;
        IsDialogMessage(GetParent(hwnd), &m);
        routing = false;
        return 0;
    }
    return CallWindowProc(original, hwnd, msg, wParam, lParam);
}

} // namespace

void giveDialogKeys(HWND hDlg)
{
    for (HWND child = GetWindow(hDlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        originals()[child] = reinterpret_cast<WNDPROC>(
            SetWindowLong(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(dialogKeyProc)));
}

} // namespace notepad
