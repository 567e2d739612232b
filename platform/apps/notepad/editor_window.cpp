// The editor's main window: an overlapped window whose client area is the text area. It
// hands typed keys to the text area and asks before closing a changed text.
#include "apps/notepad/editor.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace notepad {
namespace {

// Borrowed pointers to the arguments of createEditorWindow. They are good only during
// CreateWindow, which sends WM_CREATE before it returns, so onCreate copies what the editor keeps.
struct CreateParams {
    const std::string* path;
    const LoadedText* loaded;
};

// Owns every Editor. Each stands on the heap behind its pointer, so references to it stay valid
// when the map grows, until onNcDestroy erases the entry.
std::unordered_map<HWND, std::unique_ptr<Editor>>& editors()
{
    static std::unordered_map<HWND, std::unique_ptr<Editor>> map;
    return map;
}

// A file that was read, or that does not exist yet, is the text's file; one that could not be
// read is not, so that saving never overwrites what the editor did not show.
bool ownsFile(LoadStatus status)
{
    return status == LoadStatus::Loaded || status == LoadStatus::Missing;
}

// Shows only what follows the last slash: "/docs/a.txt" gives "Notepad - a.txt". A path without a
// slash is shown whole.
std::string titleFor(const std::string& path)
{
    if (path.empty())
        return std::string(kProgramName) + " - (Untitled)";
    const auto slash = path.find_last_of('/');
    return std::string(kProgramName) + " - " + (slash == std::string::npos ? path : path.substr(slash + 1));
}

LRESULT onCreate(HWND hwnd, const CREATESTRUCT* cs)
{
    const auto* params = static_cast<const CreateParams*>(cs->lpCreateParams);
    auto editor = std::make_unique<Editor>();
    editor->window = hwnd;
    if (ownsFile(params->loaded->status))
        editor->path = *params->path;
    editor->ends = params->loaded->ends;
    Editor& e = *editor;
    // The editor is entered before the text area is made, so that messages reaching the window
    // during that call already find it. The reference e stays good because only the pointer moves
    // into the map. Returning -1 makes the window's creation fail.
    editors()[hwnd] = std::move(editor);
    return createTextArea(e, params->loaded->text) ? 0 : -1;
}

LRESULT onSize(const Editor& editor, LPARAM lParam)
{
    MoveWindow(editor.edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    return 0;
}

// Keys sent or posted to the window itself belong to the text, except the editor's own F3.
LRESULT onKey(Editor& editor, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN && wParam == VK_F3) {
        onFindKey(editor);
        return 0;
    }
    // The message goes on unchanged, so the edit control treats it as typed into itself, and its
    // result becomes the window's.
    return SendMessage(editor.edit, msg, wParam, lParam);
}

LRESULT onSysCommand(Editor& editor, WPARAM command, LPARAM lParam)
{
    // Windows uses the low four bits of the command itself, so 0xF063 must still count as
    // SC_CLOSE, 0xF060.
    if ((command & 0xFFF0) == SC_CLOSE) {
        requestClose(editor);
        return 0;
    }
    return DefWindowProc(editor.window, WM_SYSCOMMAND, command, lParam);
}

LRESULT onNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // The default handling runs while the editor still exists. After the erase the reference held
    // by dispatch is dead, so nothing may use it; hwnd is a copy and stays usable.
    const LRESULT result = DefWindowProc(hwnd, WM_NCDESTROY, wParam, lParam);
    editors().erase(hwnd);
    return result;
}

LRESULT dispatch(Editor& editor, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
        return onSize(editor, lParam);
    case WM_SETFOCUS:
        SetFocus(editor.edit);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        return onKey(editor, msg, wParam, lParam);
    case WM_SYSCOMMAND:
        return onSysCommand(editor, wParam, lParam);
    // Not passed to DefWindowProc, which would destroy the window without the save question.
    case WM_CLOSE:
        requestClose(editor);
        return 0;
    case WM_NCDESTROY:
        return onNcDestroy(editor.window, wParam, lParam);
    default:
        return DefWindowProc(editor.window, msg, wParam, lParam);
    }
}

LRESULT editorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Handled before the lookup because onCreate is what makes the entry. Messages before it, and
    // any after the entry is erased, find no editor and get the default handling.
    if (msg == WM_CREATE)
        return onCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    Editor* editor = editorOf(hwnd);
    return editor ? dispatch(*editor, msg, wParam, lParam) : DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

Editor* editorOf(HWND window)
{
    auto it = editors().find(window);
    return it == editors().end() ? nullptr : it->second.get();
}

std::string windowText(HWND hwnd)
{
    // One byte is added for the terminator, so an empty window still gives a valid buffer. The
    // string takes the length actually copied, without the terminator.
    std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1);
    const int length = GetWindowText(hwnd, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

bool registerEditorClass(HINSTANCE instance)
{
    WNDCLASS existing{};
    // Registering the same class twice fails, so a class that is already there counts as success.
    if (GetClassInfo(instance, kEditorClass, &existing))
        return true;
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = editorProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIcon(0, IDI_APPLICATION);
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A class background may be a system colour number plus one; the one keeps colour 0 apart from
    // "no brush".
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kEditorClass;
    return RegisterClass(&wc) != 0;
}

HWND createEditorWindow(HINSTANCE instance, const std::string& path, const LoadedText& loaded)
{
    CreateParams params{&path, &loaded};
    // Uses the same test as onCreate, so title and stored path agree: a file that could not be
    // read shows as "(Untitled)".
    const std::string title = titleFor(ownsFile(loaded.status) ? path : std::string());
    return CreateWindow(kEditorClass, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, instance, &params);
}

} // namespace notepad
