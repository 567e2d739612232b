// USER: dialogs built in code, the dialog manager, message boxes and the choice prompt.
#pragma once

#include "win16/types.h"

// A dialog procedure: TRUE when it handled the message (the result then lies in DWL_MSGRESULT
// where one is needed), FALSE to leave it to the dialog's default handling.
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// One control of a dialog. Positions and sizes are dialog units of the dialog's font.
// WS_CHILD and WS_VISIBLE are added to the style; a null text is an empty one.
struct DLGITEMDESC {
    LPCSTR lpszClass;
    LPCSTR lpszText;
    int id;
    DWORD style;
    int x;
    int y;
    int cx;
    int cy;
};

// A dialog. (x, y) is the window's top-left corner in dialog units, relative to the owner's
// client area for a WS_CHILD dialog and to the screen otherwise; (cx, cy) is the client size.
// The font description (face, height as in LOGFONT, weight) becomes the dialog's font and that of
// every control; a null face takes the system font. A background brush of 0 takes the button
// face colour; the brush stays the caller's.
struct DLGDESC {
    LPCSTR lpszCaption;
    DWORD style;
    LPCSTR lpszFaceName;
    int nFontHeight;
    int nFontWeight;
    int x;
    int y;
    int cx;
    int cy;
    HBRUSH hbrBackground;
    const DLGITEMDESC* lpItems;
    int cItems;
};

// Window longs of the dialog class: the dialog procedure's message result and one for the program.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_USER = 4;
constexpr int DLGWINDOWEXTRA = 8;

// The class of every dialog window.
inline constexpr LPCSTR WC_DIALOG = "#32770";

// Dialog styles
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFOREGROUND = 0x0200;

// Dialog messages: the default push button's identifier (DC_HASDEFID in the high word).
constexpr UINT DM_GETDEFID = 0x0400;
constexpr UINT DM_SETDEFID = 0x0401;
// DM_SETBACKGROUND: wParam = a brush the dialog paints its background with (0: the default).
constexpr UINT DM_SETBACKGROUND = 0x0402;
constexpr WORD DC_HASDEFID = 0x534B;

// Message box types
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;

// Dialog and message box results
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

extern "C" {

// A modeless dialog: created visible when its style has WS_VISIBLE, after WM_INITDIALOG.
HWND CreateDialogIndirect(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc);
HWND CreateDialogIndirectParam(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner,
                               DLGPROC lpDialogFunc, LPARAM lParamInit);
// A modal dialog: disables the owner, runs its own loop until EndDialog and returns its result,
// or -1 when the dialog cannot be made.
int DialogBoxIndirect(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc);
int DialogBoxIndirectParam(HINSTANCE hInstance, const DLGDESC* lpDialog, HWND hwndOwner, DLGPROC lpDialogFunc,
                           LPARAM lParamInit);
// Ends a modal dialog with a result (a modeless dialog is only hidden: destroy it yourself).
BOOL EndDialog(HWND hDlg, int nResult);
LRESULT DefDlgProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);

// The keyboard interface of a dialog: TRUE when the message was meant for it and handled.
BOOL IsDialogMessage(HWND hDlg, MSG* lpMsg);
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);

// The system font's dialog base units: width in the low word, height in the high word.
LONG GetDialogBaseUnits();
// Converts a rectangle from the dialog's units into pixels.
void MapDialogRect(HWND hDlg, RECT* lpRect);

// A centred, modal message box; with no owner it is centred on the screen. Lines of the text
// are separated by CR LF or LF. Returns the IDOK ... IDNO of the pressed button, 0 on failure.
// Escape and closing give IDCANCEL when there is a Cancel button, IDOK for MB_OK; a box with
// neither (MB_YESNO, MB_ABORTRETRYIGNORE) can only be answered with its buttons.
int MessageBox(HWND hwndOwner, LPCSTR lpText, LPCSTR lpCaption, UINT uType);

// A centred, modal prompt: the message's lines are separated by "|", the buttons given as one
// text separated by "|" ("&deutsch|&english"); the first button is the default. Returns the
// number of the chosen button (from 1), or 0 when the prompt is closed without a choice.
int PromptBox(HWND hwndOwner, LPCSTR lpCaption, LPCSTR lpMessage, LPCSTR lpButtons);

} // extern "C"
