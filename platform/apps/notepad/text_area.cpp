// The text area: a multi-line edit with both scroll bars, subclassed for the editor's F3.
#include "apps/notepad/editor.h"

namespace notepad {
namespace {

constexpr DWORD kTextAreaStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                 ES_AUTOHSCROLL | ES_NOHIDESEL;

// The Edit class's procedure, the same for every text area.
WNDPROC editClassProc = nullptr;

LRESULT textAreaProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN && wParam == VK_F3) {
        if (Editor* editor = editorOf(GetParent(hwnd))) {
            onFindKey(*editor);
            return 0;
        }
    }
    return CallWindowProc(editClassProc, hwnd, msg, wParam, lParam);
}

} // namespace

HWND createTextArea(Editor& editor, const std::string& text)
{
    RECT r;
    GetClientRect(editor.window, &r);
    editor.edit = CreateWindow("Edit", "", kTextAreaStyle, 0, 0, r.right, r.bottom, editor.window,
                               static_cast<HMENU>(kTextAreaId), GetWindowWord(editor.window, GWW_HINSTANCE),
                               nullptr);
    if (!editor.edit)
        return 0;
    SendMessage(editor.edit, EM_LIMITTEXT, kMaxTextBytes, 0);
    SetWindowText(editor.edit, text.c_str());
    SendMessage(editor.edit, EM_SETMODIFY, FALSE, 0);
    editClassProc = reinterpret_cast<WNDPROC>(
        SetWindowLong(editor.edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(textAreaProc)));
    return editor.edit;
}

} // namespace notepad
