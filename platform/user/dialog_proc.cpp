// The dialog class and DefDlgProc: background, control colours, focus, the default button,
// the font and closing.
#include "user/dialog_proc.h"

#include "user/dialog_register.h"
#include "user/dialog_state.h"
#include "win16.h"

namespace win16::user {
namespace {

HBRUSH backgroundOf(const DialogState& d)
{
    return d.background ? d.background : GetSysColorBrush(COLOR_BTNFACE);
}

COLORREF colourOf(HBRUSH brush)
{
    LOGBRUSH lb{};
    return GetObject(brush, sizeof lb, &lb) ? lb.lbColor : GetSysColor(COLOR_BTNFACE);
}

LRESULT onEraseBackground(HWND hDlg, const DialogState& d, HDC hdc)
{
    RECT r;
    GetClientRect(hDlg, &r);
    FillRect(hdc, &r, backgroundOf(d));
    return 1;
}

// Static texts, buttons and the dialog itself share the dialog's background.
LRESULT onCtlColor(const DialogState& d, HDC hdc, WORD kind)
{
    if (kind != CTLCOLOR_STATIC && kind != CTLCOLOR_BTN && kind != CTLCOLOR_DLG && kind != CTLCOLOR_MSGBOX)
        return 0;
    const HBRUSH brush = backgroundOf(d);
    SetBkColor(hdc, colourOf(brush));
    return brush;
}

void setButtonStyle(HWND hDlg, WORD id, DWORD type)
{
    HWND button = id ? GetDlgItem(hDlg, id) : 0;
    if (!button || !(SendMessage(button, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return;
    SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>(type), TRUE);
}

LRESULT onSetDefId(HWND hDlg, DialogState& d, WPARAM id)
{
    if (d.defaultId != id)
        setButtonStyle(hDlg, d.defaultId, BS_PUSHBUTTON);
    d.defaultId = id;
    setButtonStyle(hDlg, d.defaultId, BS_DEFPUSHBUTTON);
    return TRUE;
}

// The focus goes back to the control that had it, or to the first control that takes it.
void restoreFocus(HWND hDlg, DialogState& d)
{
    HWND target = IsWindow(d.focus) && IsChild(hDlg, d.focus) ? d.focus : GetNextDlgTabItem(hDlg, 0, FALSE);
    if (target)
        SetFocus(target);
}

LRESULT onActivate(HWND hDlg, DialogState& d, WPARAM state)
{
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hDlg, focus))
            d.focus = focus;
    } else {
        restoreFocus(hDlg, d);
    }
    return 0;
}

LRESULT onClose(HWND hDlg)
{
    PostMessage(hDlg, WM_COMMAND, IDCANCEL, MAKELONG(GetDlgItem(hDlg, IDCANCEL), BN_CLICKED));
    return 0;
}

// WM_NEXTDLGCTL: the focus goes to the control in wParam (lParam's low word set), or to the
// next (wParam 0) or previous tab stop.
LRESULT onNextControl(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    const HWND target = LOWORD(lParam) ? static_cast<HWND>(wParam) : GetNextDlgTabItem(hDlg, GetFocus(), wParam != 0);
    if (target && IsChild(hDlg, target))
        SetFocus(target);
    return 0;
}

LRESULT onSetBackground(HWND hDlg, DialogState& d, WPARAM brush)
{
    d.background = brush;
    InvalidateRect(hDlg, nullptr, TRUE);
    return TRUE;
}

// A handled message's result: what the dialog procedure returns for the messages whose answer
// is the procedure's own result, DWL_MSGRESULT for all others.
LRESULT handledResult(HWND hDlg, UINT msg, BOOL procResult)
{
    if (msg == WM_CTLCOLOR || msg == WM_INITDIALOG)
        return static_cast<LRESULT>(static_cast<WORD>(procResult));
    return GetWindowLong(hDlg, DWL_MSGRESULT);
}

} // namespace

LRESULT dialogClassProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const DialogState* d = dialogState(hDlg);
    if (d && d->proc) {
        SetWindowLong(hDlg, DWL_MSGRESULT, 0);
        const BOOL handled = d->proc(hDlg, msg, wParam, lParam);
        if (handled)
            return handledResult(hDlg, msg, handled);
        if (msg == WM_INITDIALOG)
            return FALSE;
    }
    return DefDlgProc(hDlg, msg, wParam, lParam);
}

void ensureDialogClass()
{
    ensureSystemClass(WC_DIALOG, dialogClassProc, DLGWINDOWEXTRA, 0, CS_DBLCLKS);
}

} // namespace win16::user

using namespace win16::user;

extern "C" LRESULT DefDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    DialogState* d = dialogState(hDlg);
    if (!d)
        return DefWindowProc(hDlg, msg, wParam, lParam);
    switch (msg) {
    case WM_ERASEBKGND:
        return onEraseBackground(hDlg, *d, static_cast<HDC>(wParam));
    case WM_CTLCOLOR:
        return onCtlColor(*d, static_cast<HDC>(wParam), HIWORD(lParam));
    case WM_INITDIALOG:
        return TRUE;
    case WM_ACTIVATE:
        return onActivate(hDlg, *d, wParam);
    case WM_SETFOCUS:
        restoreFocus(hDlg, *d);
        return 0;
    case WM_CLOSE:
        return onClose(hDlg);
    case WM_NEXTDLGCTL:
        return onNextControl(hDlg, wParam, lParam);
    case WM_GETFONT:
        return d->font;
    case WM_SETFONT:
        d->font = static_cast<HFONT>(wParam);
        return 0;
    case DM_GETDEFID:
        return d->defaultId ? MAKELONG(d->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        return onSetDefId(hDlg, *d, wParam);
    case DM_SETBACKGROUND:
        return onSetBackground(hDlg, *d, wParam);
    case WM_NCDESTROY:
        dropDialogState(hDlg);
        return DefWindowProc(hDlg, msg, wParam, lParam);
    default:
        return DefWindowProc(hDlg, msg, wParam, lParam);
    }
}
