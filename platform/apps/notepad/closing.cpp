// Closing the editor: an unchanged text closes at once; a changed one is asked about in a
// modeless question (Yes, No, Cancel) while the editor window waits disabled.
#include "apps/notepad/editor.h"
#include "apps/notepad/message_dialog.h"

#include <array>

namespace notepad {
namespace {

bool textChanged(const Editor& editor)
{
    return SendMessage(editor.edit, EM_GETMODIFY, 0, 0) != 0;
}

std::string fileName(const Editor& editor)
{
    return editor.path.empty() ? std::string("(Untitled)") : editor.path;
}

// Writes the text to its file; a text without file, or a failed write, is said in a notice.
bool save(Editor& editor)
{
    if (editor.path.empty()) {
        showNotice(editor, "The text has no file name and was not saved.");
        return false;
    }
    if (!saveTextFile(editor.path, windowText(editor.edit), editor.ends)) {
        showNotice(editor, "The text could not be written to " + editor.path + ".");
        return false;
    }
    SendMessage(editor.edit, EM_SETMODIFY, FALSE, 0);
    return true;
}

// The question goes away and the editor takes the keyboard again.
void dropQuestion(Editor& editor)
{
    const HWND question = editor.question;
    editor.question = 0;
    EnableWindow(editor.window, TRUE);
    SetActiveWindow(editor.window);
    if (IsWindow(question))
        DestroyWindow(question);
}

// The question's answer: IDYES, IDNO or IDCANCEL.
void answerSaveQuestion(Editor& editor, int answer)
{
    if (answer == IDCANCEL || (answer == IDYES && !save(editor))) {
        dropQuestion(editor);
        return;
    }
    DestroyWindow(editor.window);
}

BOOL questionProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM)
{
    Editor* editor = editorOf(GetWindow(hDlg, GW_OWNER));
    switch (msg) {
    case WM_INITDIALOG:
    // The focus comes with the activation: the default button, Yes.
        return FALSE;
    case WM_COMMAND:
        if (editor && (wParam == IDYES || wParam == IDNO || wParam == IDCANCEL))
            answerSaveQuestion(*editor, wParam);
        return TRUE;
    case WM_CLOSE:
        if (editor)
            answerSaveQuestion(*editor, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

void openSaveQuestion(Editor& editor)
{
    static constexpr std::array<DialogButton, 3> kButtons{{{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}}};
    const std::string text =
        "The text in the file " + fileName(editor) + " has changed.\n\nDo you want to save the changes?";
    editor.question = createMessageDialog(editor.window, text, kButtons, questionProc);
    if (!editor.question)
        return;
    EnableWindow(editor.window, FALSE);
    ShowWindow(editor.question, SW_SHOW);
    SetActiveWindow(editor.question);
}

} // namespace

void requestClose(Editor& editor)
{
    if (editor.question) {
        SetActiveWindow(editor.question);
        return;
    }
    if (textChanged(editor))
        openSaveQuestion(editor);
    else
        DestroyWindow(editor.window);
}

} // namespace notepad
