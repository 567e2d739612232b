/*
 * Builds a dialog from its description: font, window, controls, then WM_INITDIALOG. The font comes
 * first because its measures turn dialog units into pixels for the window and its controls. The
 * state is attached once the window exists, and the dialog procedure is stored only after the
 * controls are made, so it does not see the messages of construction.
 */
#include "user/dialog_create.h"

#include "user/dialog_proc.h"
#include "user/dialog_state.h"
#include "user/dlgmanager_nav.h"
#include "win16.h"

namespace win16::user {
namespace {

HFONT makeFont(const DLGDESC& desc)
{
    // Without a face name there is no font to make; createDialog then uses the system font.
    if (!desc.lpszFaceName || !*desc.lpszFaceName)
        return 0;
    return CreateFont(desc.nFontHeight, 0, 0, 0, desc.nFontWeight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                      desc.lpszFaceName);
}

bool createControl(HWND hDlg, const DialogState& d, HINSTANCE instance, const DLGITEMDESC& item)
{
    if (!item.lpszClass)
        return false;
    HWND ctl = CreateWindow(item.lpszClass, item.lpszText ? item.lpszText : "", item.style | WS_CHILD | WS_VISIBLE,
                            unitsToPixelsX(d, item.x), unitsToPixelsY(d, item.y), unitsToPixelsX(d, item.cx),
                            unitsToPixelsY(d, item.cy), hDlg, static_cast<HMENU>(item.id), instance, nullptr);
    if (!ctl)
        return false;
    SendMessage(ctl, WM_SETFONT, d.font, FALSE);
    return true;
}

// The first default push button among the controls names the dialog's default identifier.
WORD firstDefaultButton(HWND hDlg)
{
    for (HWND c : dialogControls(hDlg)) {
        if (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            return static_cast<WORD>(GetDlgCtrlID(c));
    }
    return 0;
}

} // namespace

void fitClient(HWND hwnd, int cx, int cy)
{
    // The frame's size is measured on a window larger than any frame, then taken off.
    constexpr int kRoomForFrame = 200;
    SetWindowPos(hwnd, 0, 0, 0, cx + kRoomForFrame, cy + kRoomForFrame, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT wr;
    RECT cr;
    GetWindowRect(hwnd, &wr);
    GetClientRect(hwnd, &cr);
    // Window size minus client size is the frame. For cx 300 the window is made 500 wide; if its
    // client area is then 494, the frame takes 6 and the final width is 306.
    const int w = cx + (wr.right - wr.left) - cr.right;
    const int h = cy + (wr.bottom - wr.top) - cr.bottom;
    SetWindowPos(hwnd, 0, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND createDialog(HINSTANCE instance, const DLGDESC& desc, HWND owner, DLGPROC proc, LPARAM param)
{
    ensureDialogClass();
    const HFONT made = makeFont(desc);
    const HFONT font = made ? made : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    int baseX = 0;
    int baseY = 0;
    measureFont(font, baseX, baseY);
    // A temporary state, because the conversions need the base units before there is a window to
    // attach a state to.
    const DialogState units{nullptr, font, 0, 0, baseX, baseY};
    const DWORD exStyle = (desc.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
    HWND hDlg = CreateWindowEx(exStyle, WC_DIALOG, desc.lpszCaption ? desc.lpszCaption : "",
                               desc.style & ~WS_VISIBLE, unitsToPixelsX(units, desc.x), unitsToPixelsY(units, desc.y),
                               unitsToPixelsX(units, desc.cx), unitsToPixelsY(units, desc.cy), owner, 0, instance,
                               nullptr);
    if (!hDlg) {
        // Only a font made here is deleted, not the stock font; no state owns it yet.
        if (made)
            DeleteObject(made);
        return 0;
    }
    DialogState& d = addDialogState(hDlg);
    d = units;
    // From here the state owns the font and frees it on WM_NCDESTROY, so the failure path below
    // only destroys the window.
    d.ownedFont = made;
    d.background = desc.hbrBackground;
    // The description's size is meant for the client area, but the window was created with it as
    // its outer size.
    fitClient(hDlg, unitsToPixelsX(d, desc.cx), unitsToPixelsY(d, desc.cy));
    for (int i = 0; i < desc.cItems && desc.lpItems; ++i) {
        if (!createControl(hDlg, d, instance, desc.lpItems[i])) {
            DestroyWindow(hDlg);
            return 0;
        }
    }
    d.defaultId = firstDefaultButton(hDlg);
    d.proc = proc;
    const HWND first = GetNextDlgTabItem(hDlg, 0, FALSE);
    // A nonzero answer asks for the default focus; zero means the procedure has dealt with the
    // focus itself. The procedure may also destroy the dialog or the control, so both are looked
    // up again.
    if (SendMessage(hDlg, WM_INITDIALOG, first, param) && first && IsWindow(first)) {
        if (DialogState* alive = dialogState(hDlg))
            alive->focus = first;
        SetFocus(first);
    }
    return IsWindow(hDlg) ? hDlg : 0;
}

} // namespace win16::user
