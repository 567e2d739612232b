/*
 * Builds a main window with a menu bar and a modeless dialog filled with sample controls.
 * createShowcase creates the main window first, because it owns the dialog, and then keeps the
 * dialog's handle in dialogWindow. OK and Cancel only hide the dialog, so the menu command can
 * show the same window again through that handle. The caller must run the message loop, which ends
 * after the main window is destroyed and posts the quit message.
 */
#include "showcase_ui.h"

#include <array>

namespace {

constexpr LPCSTR kMainClass = "ShowcaseMain";

// Numbering starts at 1, which leaves 0 for the separator.
enum : UINT {
    IDM_DIALOG = 1,
    IDM_MESSAGE,
    IDM_EXIT,
    IDM_STATUS,
    IDM_GRID,
    IDM_ABOUT,
};

// Starting at 100 keeps these apart from the standard IDOK and IDCANCEL, which the same dialog
// uses.
enum : int {
    IDC_NAME_EDIT = 100,
    IDC_BOLD,
    IDC_ITALIC,
    IDC_LEFT,
    IDC_CENTRE,
    IDC_RIGHT,
    IDC_LIST,
    IDC_NOTES,
    IDC_APPLY,
    IDC_ICON,
};

// Stays 0 until createShowcase has created the dialog; onCommand reads it.
HWND dialogWindow = 0;

HMENU buildMenuBar()
{
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, IDM_DIALOG, "&Controls dialog");
    AppendMenu(file, MF_STRING, IDM_MESSAGE, "&Message box...");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    // The tab sets the shortcut text apart in its own column, and the ampersand marks the letter
    // that picks the item.
    AppendMenu(file, MF_STRING, IDM_EXIT, "E&xit\tAlt+F4");
    HMENU view = CreatePopupMenu();
    AppendMenu(view, MF_STRING | MF_CHECKED, IDM_STATUS, "&Status line");
    AppendMenu(view, MF_STRING | MF_GRAYED, IDM_GRID, "&Grid");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, IDM_ABOUT, "&About...");
    HMENU bar = CreateMenu();
    // With MF_POPUP the id argument carries the submenu's handle. The submenu then belongs to the
    // bar and is destroyed along with it.
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, view, "&View");
    AppendMenu(bar, MF_POPUP, help, "&Help");
    return bar;
}

BOOL dialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM)
{
    // In the 16-bit message layout wParam is the control id alone, so it can be compared directly.
    // FALSE leaves the message to the default dialog handling.
    if (msg != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL))
        return FALSE;
    // Hiding keeps what the user typed and chose for the next time the dialog is shown.
    ShowWindow(hDlg, SW_HIDE);
    return TRUE;
}

void fillDialog(HWND hDlg)
{
    // Tab stops in dialog units, which line up the second and third columns of the tabbed lines
    // below.
    const std::array<int, 2> stops{40, 80};
    SendDlgItemMessage(hDlg, IDC_LIST, LB_SETTABSTOPS, static_cast<WPARAM>(stops.size()),
                       reinterpret_cast<LPARAM>(stops.data()));
    const std::array<LPCSTR, 6> lines{"Name\tSize\tKind", "readme\t2 KB\ttext", "logo\t14 KB\tpicture",
                                      "setup\t88 KB\tprogram", "notes\t1 KB\ttext", "bars\t5 KB\tlibrary"};
    for (LPCSTR line : lines)
        SendDlgItemMessage(hDlg, IDC_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    SendDlgItemMessage(hDlg, IDC_LIST, LB_SETCURSEL, 1, 0);
    SendDlgItemMessage(hDlg, IDC_BOLD, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessage(hDlg, IDC_LEFT, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessage(hDlg, IDC_ICON, STM_SETICON, LoadIcon(0, IDI_APPLICATION), 0);
    SetDlgItemText(hDlg, IDC_NOTES, "A multi-line edit\r\nwith scroll bars.\r\nType here.");
    EnableWindow(GetDlgItem(hDlg, IDC_APPLY), FALSE);
}

HWND createDialog(HINSTANCE instance, HWND owner)
{
    constexpr DWORD child = WS_TABSTOP;
    constexpr DWORD radio = BS_AUTORADIOBUTTON;
    // The order matters: it sets the Tab order, and each WS_GROUP starts a group that runs to the
    // next one. Left, Centre and Right thus form one radio group, closed by the list box, with a
    // single tab stop on Left and the arrow keys moving inside it. The "&Name:" label stands
    // directly before its edit so that its mnemonic leads there.
    static const DLGITEMDESC items[] = {
        {"Static", "&Name:", -1, SS_LEFT, 6, 8, 30, 10},
        {"Edit", "Keltaris", IDC_NAME_EDIT, WS_BORDER | ES_AUTOHSCROLL | child, 38, 6, 96, 12},
        {"Static", "", IDC_ICON, SS_ICON, 150, 4, 20, 20},
        {"Static", "A centred static text", -1, SS_CENTER, 176, 8, 100, 10},
        {"Button", "Options", -1, BS_GROUPBOX | WS_GROUP, 6, 24, 84, 42},
        {"Button", "&Bold", IDC_BOLD, BS_AUTOCHECKBOX | WS_GROUP | child, 12, 36, 70, 10},
        {"Button", "&Italic", IDC_ITALIC, BS_AUTOCHECKBOX | child, 12, 50, 70, 10},
        {"Button", "Align", -1, BS_GROUPBOX | WS_GROUP, 96, 24, 84, 56},
        {"Button", "&Left", IDC_LEFT, radio | WS_GROUP | child, 102, 36, 70, 10},
        {"Button", "C&entre", IDC_CENTRE, radio, 102, 50, 70, 10},
        {"Button", "&Right", IDC_RIGHT, radio, 102, 64, 70, 10},
        {"ListBox", "", IDC_LIST, WS_BORDER | WS_VSCROLL | LBS_USETABSTOPS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                                      WS_GROUP | child,
         186, 24, 100, 56},
        {"Edit", "", IDC_NOTES, WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_WANTRETURN | child, 6, 86,
         174, 40},
        {"Button", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | child, 190, 86, 44, 14},
        {"Button", "Cancel", IDCANCEL, BS_PUSHBUTTON | child, 242, 86, 44, 14},
        {"Button", "&Apply", IDC_APPLY, BS_PUSHBUTTON | child, 190, 108, 44, 14},
    };
    // The count comes from the array, so a new row needs no change here.
    const DLGDESC desc{"Every control", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "helv", -8, FW_BOLD,
                       60, 70, 292, 132, 0, items, static_cast<int>(std::size(items))};
    HWND hDlg = CreateDialogIndirect(instance, &desc, owner, dialogProc);
    if (hDlg) {
        // The style has no WS_VISIBLE, so the controls are filled before the dialog first appears.
        fillDialog(hDlg);
        ShowWindow(hDlg, SW_SHOW);
    }
    return hDlg;
}

void onCommand(HWND hwnd, WPARAM id)
{
    switch (id) {
    case IDM_DIALOG:
        ShowWindow(dialogWindow, SW_SHOW);
        break;
    case IDM_MESSAGE:
        MessageBox(hwnd, "Message boxes have an icon,\nlines of text and buttons.", "Showcase",
                   MB_YESNOCANCEL | MB_ICONINFORMATION);
        break;
    case IDM_ABOUT:
        MessageBox(hwnd, "The Keltaris window layer.", "About", MB_OK | MB_ICONINFORMATION);
        break;
    case IDM_EXIT:
        // Leads to WM_DESTROY in mainProc, which ends the message loop; the owned dialog is
        // destroyed with its owner.
        DestroyWindow(hwnd);
        break;
    default:
        break;
    }
}

LRESULT mainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        onCommand(hwnd, wParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

Showcase createShowcase(HINSTANCE instance)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = mainProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = kMainClass;
    RegisterClass(&wc);
    Showcase s;
    s.main = CreateWindow(kMainClass, "Keltaris window layer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 760, 560, 0,
                          buildMenuBar(), instance, nullptr);
    s.dialog = createDialog(instance, s.main);
    // Set last, so the menu command has its target once the caller begins to dispatch messages.
    dialogWindow = s.dialog;
    return s;
}
