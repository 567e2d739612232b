// Notices: the editor's message boxes. They are modeless, since the editor never runs a loop
// of its own, and they leave the activation where it is.
#include "apps/notepad/editor.h"
#include "apps/notepad/message_dialog.h"

#include <array>

namespace notepad {
namespace {

BOOL noticeProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
    // No focus now: a notice leaves the keyboard where it is until the user turns to it.
        return FALSE;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL)
            DestroyWindow(hDlg);
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hDlg);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

void showNotice(Editor& editor, const std::string& text)
{
    static constexpr std::array<DialogButton, 1> kButtons{{{"OK", IDOK}}};
    if (HWND hDlg = createMessageDialog(editor.window, text, kButtons, noticeProc))
        ShowWindow(hDlg, SW_SHOWNA);
}

} // namespace notepad
