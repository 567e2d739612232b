// The text editor: one Editor for each of its windows, and what its parts do to it.
#pragma once

#include "apps/notepad/text_file.h"

#include "win16.h"

#include <string>

namespace notepad {

// The control identifier of the text area, which other programs rely on.
constexpr int kTextAreaId = 15;
// The Find dialog's search edit.
constexpr int kSearchEditId = 0x0480;

inline constexpr LPCSTR kEditorClass = "Notepad";
inline constexpr LPCSTR kProgramName = "Notepad";

struct Editor {
    HWND window = 0;
    HWND edit = 0;
    std::string path; // empty: the text has no file
    LineEnds ends = LineEnds::CrLf;
    std::string findText;
    HWND findDialog = 0;
    HWND question = 0;
};

// The editor of a window of the editor's class, nullptr for any other window.
Editor* editorOf(HWND window);

// A window's whole text.
std::string windowText(HWND hwnd);

// The window class, registered once per program instance.
bool registerEditorClass(HINSTANCE instance);
// The editor's window on a loaded (or empty) text; 0 when it cannot be made.
HWND createEditorWindow(HINSTANCE instance, const std::string& path, const LoadedText& loaded);

// The text area: the edit control with the editor's keys (F3) on top.
HWND createTextArea(Editor& editor, const std::string& text);

// Search: F3 searches again when a search text is given, else opens the Find dialog.
void onFindKey(Editor& editor);

// Closing: at once when the text is unchanged, else after the save question.
void requestClose(Editor& editor);

// A modeless notice with an OK button above the editor; it does not take the activation.
void showNotice(Editor& editor, const std::string& text);

} // namespace notepad
