// Searching: the Find dialog (modeless, with the search edit and Find Next) and the search
// itself, which selects the next occurrence after the caret without regard to case.
#include "apps/notepad/dialog_keys.h"
#include "apps/notepad/editor.h"
#include "apps/notepad/placement.h"

#include <algorithm>
#include <array>

namespace notepad {
namespace {

// In dialog units, like the items in openFindDialog. The lower button ends at 176 + 50 = 226
// across and 22 + 14 = 36 down, so wider or taller items need these raised as well.
constexpr int kDialogWidth = 232;
constexpr int kDialogHeight = 42;
// The dialog stands this far inside the editor's top-right corner, in pixels.
constexpr int kInset = 24;

// Windows ANSI letters in lower case: ASCII and the Latin-1 capitals.
unsigned char foldCase(unsigned char c)
{
    // Capitals lie 0x20 below their small letters: 'A' 0x41 becomes 0x61, and 0xC4 becomes 0xE4.
    // 0xD7 is the multiplication sign; without the exception it would match the division sign,
    // 0xF7.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

bool sameLetter(char a, char b)
{
    return foldCase(static_cast<unsigned char>(a)) == foldCase(static_cast<unsigned char>(b));
}

// Inside the editor's top-right corner.
void placeFindDialog(HWND hDlg, HWND editorWindow)
{
    RECT owner;
    GetWindowRect(editorWindow, &owner);
    // With the editor's right edge at 800, its top at 100 and a dialog 300 wide, this asks for 800
    // - 300 - 24 = 476 and 100 + 48 = 148.
    moveWithinScreen(hDlg, owner.right - windowSize(hDlg).cx - kInset, owner.top + 2 * kInset);
}

// Selects the next occurrence of the search text after the caret, or says there is none.
void findNext(Editor& editor)
{
    const std::string text = windowText(editor.edit);
    // The high word is the end of the selection, so a repeated search starts behind the last hit.
    // Searching "abc" in "abcabc" selects 0 to 3, then 3 to 6, and then reports nothing found,
    // since the search does not wrap round to the start.
    const auto from = static_cast<std::size_t>(HIWORD(SendMessage(editor.edit, EM_GETSEL, 0, 0)));
    const auto start = text.begin() + static_cast<std::ptrdiff_t>(std::min(from, text.size()));
    // An empty search text would match at the start position, so both callers check for one first.
    const auto found = std::search(start, text.end(), editor.findText.begin(), editor.findText.end(), sameLetter);
    if (found == text.end()) {
        showNotice(editor, "Cannot find \"" + editor.findText + "\".");
        return;
    }
    const auto first = static_cast<WORD>(found - text.begin());
    const auto last = static_cast<WORD>(first + editor.findText.size());
    // Both ends travel in lParam, as the 16-bit form of this message wants. Selecting alone need
    // not bring the hit into view, hence the scroll after it.
    SendMessage(editor.edit, EM_SETSEL, 0, MAKELPARAM(first, last));
    SendMessage(editor.edit, EM_SCROLLCARET, 0, 0);
}

BOOL onInitDialog(HWND hDlg, const Editor& editor)
{
    const HWND search = GetDlgItem(hDlg, kSearchEditId);
    SetWindowText(search, editor.findText.c_str());
    // Selects the whole text, so that typing replaces the previous search. FALSE is returned
    // because the focus has been set here and the dialog manager must not move it.
    SendMessage(search, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SetFocus(search);
    return FALSE;
}

// The search text follows each edit through EN_CHANGE, so F3 can use it even if Find Next was
// never pressed. Find Next leaves the dialog open for another search.
BOOL onCommand(HWND hDlg, Editor& editor, WPARAM id, WORD code)
{
    switch (id) {
    case IDOK:
        editor.findText = windowText(GetDlgItem(hDlg, kSearchEditId));
        if (!editor.findText.empty())
            findNext(editor);
        return TRUE;
    case IDCANCEL:
        DestroyWindow(hDlg);
        return TRUE;
    case kSearchEditId:
        if (code == EN_CHANGE)
            editor.findText = windowText(GetDlgItem(hDlg, kSearchEditId));
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL findDialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The dialog stores no pointer of its own: its owner window leads to the editor.
    Editor* editor = editorOf(GetWindow(hDlg, GW_OWNER));
    if (!editor)
        return FALSE;
    switch (msg) {
    case WM_INITDIALOG:
        return onInitDialog(hDlg, *editor);
    case WM_COMMAND:
        // In the 16-bit layout wParam is the identifier alone and the notification code is the
        // high word of lParam.
        return onCommand(hDlg, *editor, wParam, HIWORD(lParam));
    case WM_CLOSE:
        DestroyWindow(hDlg);
        return TRUE;
    case WM_DESTROY:
        // Forgets the handle however the dialog ends, so that the next openFindDialog makes a new
        // one instead of activating a dead window.
        if (editor->findDialog == hDlg)
            editor->findDialog = 0;
        return FALSE;
    default:
        return FALSE;
    }
}

void openFindDialog(Editor& editor)
{
    // An open dialog is only activated again. When creation fails the handle stays 0, so the next
    // F3 tries afresh.
    if (!editor.findDialog) {
        static constexpr std::array<DLGITEMDESC, 4> kItems{{
            {"Static", "Fi&nd what:", -1, SS_LEFT, 6, 8, 40, 9},
            {"Edit", nullptr, kSearchEditId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 48, 6, 120, 12},
            {"Button", "&Find Next", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 176, 5, 50, 14},
            {"Button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 176, 22, 50, 14},
        }};
        const DLGDESC desc{"Find", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Helv", -8, FW_BOLD, 0, 0,
                           kDialogWidth, kDialogHeight, 0, kItems.data(), static_cast<int>(kItems.size())};
        editor.findDialog =
            CreateDialogIndirect(GetWindowWord(editor.window, GWW_HINSTANCE), &desc, editor.window, findDialogProc);
        if (!editor.findDialog)
            return;
        // The template does not make the dialog visible, so it can be moved and given its keys
        // before it first appears.
        placeFindDialog(editor.findDialog, editor.window);
        giveDialogKeys(editor.findDialog);
        ShowWindow(editor.findDialog, SW_SHOW);
    }
    SetActiveWindow(editor.findDialog);
}

} // namespace

void onFindKey(Editor& editor)
{
    // Emptying the search edit also empties the search text, after which F3 leads back to the
    // dialog.
    if (editor.findText.empty())
        openFindDialog(editor);
    else
        findNext(editor);
}

} // namespace notepad
