// IsDialogMessage: the keyboard interface of dialogs. Tab and Shift+Tab move through the tab
// stops, the arrows through a group, Enter presses the default button, Escape cancels, and
// mnemonics (with or without Alt) reach their control. A control keeps the keys it asks for
// with WM_GETDLGCODE.
#include "user/dialog_mnemonic.h"
#include "user/dlgmanager_nav.h"
#include "win16.h"

namespace win16::user {
namespace {

constexpr WPARAM kSelectAllEnd = 0x7FFF;

void command(HWND hDlg, int id)
{
    SendMessage(hDlg, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(GetDlgItem(hDlg, id), BN_CLICKED));
}

// The focus moves to a control; an edit's whole text becomes selected.
void focusControl(HWND ctl)
{
    if (!ctl)
        return;
    SetFocus(ctl);
    if (SendMessage(ctl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessage(ctl, EM_SETSEL, 0, MAKELONG(0, kSelectAllEnd));
}

// A press of the mouse on a button, as the user gives it: the button does what a click does.
void clickButton(HWND button)
{
    SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessage(button, WM_LBUTTONUP, 0, 0);
}

bool isAutoRadio(HWND ctl)
{
    return (GetWindowLong(ctl, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

bool onTab(HWND hDlg, HWND focus)
{
    const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    focusControl(GetNextDlgTabItem(hDlg, focus, back ? TRUE : FALSE));
    return true;
}

bool onArrow(HWND hDlg, HWND focus, WPARAM vk)
{
    if (!focus)
        return false;
    const HWND next = GetNextDlgGroupItem(hDlg, focus, vk == VK_LEFT || vk == VK_UP ? TRUE : FALSE);
    if (!next || next == focus)
        return true;
    focusControl(next);
    if ((SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) && isAutoRadio(next))
        clickButton(next);
    return true;
}

bool isPushButton(HWND ctl)
{
    return ctl && (SendMessage(ctl, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

bool onReturn(HWND hDlg, HWND focus)
{
    int id = IDOK;
    if (isPushButton(focus) && IsChild(hDlg, focus)) {
        id = GetDlgCtrlID(focus);
    } else {
        const LRESULT def = SendMessage(hDlg, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID)
            id = LOWORD(def);
    }
    const HWND button = GetDlgItem(hDlg, id);
    if (!button || IsWindowEnabled(button))
        command(hDlg, id);
    return true;
}

bool onEscape(HWND hDlg)
{
    const HWND cancel = GetDlgItem(hDlg, IDCANCEL);
    if (!cancel || IsWindowEnabled(cancel))
        command(hDlg, IDCANCEL);
    return true;
}

bool onKeyDown(HWND hDlg, HWND focus, WPARAM vk, LRESULT code)
{
    if (code & DLGC_WANTALLKEYS)
        return false;
    switch (vk) {
    case VK_TAB:
        return !(code & DLGC_WANTTAB) && onTab(hDlg, focus);
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return !(code & DLGC_WANTARROWS) && onArrow(hDlg, focus, vk);
    case VK_RETURN:
        return onReturn(hDlg, focus);
    case VK_ESCAPE:
        return onEscape(hDlg);
    default:
        return false;
    }
}

// A mnemonic's control: a push button is pressed, a check box or radio button gets the focus
// and is clicked, any other control gets the focus.
bool onMnemonic(HWND hDlg, HWND focus, WPARAM ch)
{
    bool viaLabel = false;
    const HWND target = controlForMnemonic(hDlg, focus, lowerAnsi(static_cast<char>(ch)), viaLabel);
    if (!target)
        return false;
    const LRESULT code = SendMessage(target, WM_GETDLGCODE, 0, 0);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        command(hDlg, GetDlgCtrlID(target));
        return true;
    }
    focusControl(target);
    if (code & (DLGC_BUTTON | DLGC_RADIOBUTTON))
        clickButton(target);
    return true;
}

bool handleKey(HWND hDlg, const MSG& msg)
{
    const HWND focus = GetFocus();
    const HWND from = focus && IsChild(hDlg, focus) ? focus : 0;
    const LRESULT code = from ? SendMessage(from, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&msg)) : 0;
    switch (msg.message) {
    case WM_KEYDOWN:
        return onKeyDown(hDlg, from, msg.wParam, code);
    case WM_CHAR:
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS) || static_cast<unsigned char>(msg.wParam) < 0x20)
            return false;
        return onMnemonic(hDlg, from, msg.wParam);
    case WM_SYSCHAR:
        return onMnemonic(hDlg, from, msg.wParam);
    default:
        return false;
    }
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" BOOL IsDialogMessage(HWND hDlg, MSG* lpMsg)
{
    if (!lpMsg || !IsWindow(hDlg) || (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)))
        return FALSE;
    if (handleKey(hDlg, *lpMsg))
        return TRUE;
    TranslateMessage(lpMsg);
    DispatchMessage(lpMsg);
    return TRUE;
}
