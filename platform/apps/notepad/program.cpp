// The editor as a system program: WinExec("Notepad <file>") starts it. Its start creates the
// window, makes it active and returns; the layer then runs its messages.
#include "apps/notepad/editor.h"
#include "win16host.h"

namespace notepad {
namespace {

// The command line's file name without the blanks around it; empty for none.
std::string fileArgument(LPCSTR commandLine)
{
    std::string path = commandLine ? commandLine : "";
    const auto first = path.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    const auto last = path.find_last_not_of(' ');
    return path.substr(first, last - first + 1);
}

std::string problemText(LoadStatus status, const std::string& path)
{
    switch (status) {
    case LoadStatus::Missing:
        return "Cannot find the file " + path + ".\n\nSaving the text creates it.";
    case LoadStatus::Unreadable:
        return "The file " + path + " cannot be read.";
    case LoadStatus::TooLarge:
        return "The file " + path + " is too large for Notepad.";
    case LoadStatus::NotText:
        return "The file " + path + " is not a text file.";
    case LoadStatus::Loaded:
        break;
    }
    return std::string();
}

bool activates(int nCmdShow)
{
    return nCmdShow != SW_HIDE && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE &&
           nCmdShow != SW_SHOWNA && nCmdShow != SW_MINIMIZE;
}

int notepadMain(HINSTANCE hInstance, LPCSTR lpCmdLine, int nCmdShow)
{
    if (!registerEditorClass(hInstance))
        return 1;
    const std::string path = fileArgument(lpCmdLine);
    const LoadedText loaded = path.empty() ? LoadedText{} : loadTextFile(path);
    const HWND window = createEditorWindow(hInstance, path, loaded);
    Editor* editor = editorOf(window);
    if (!editor)
        return 1;
    ShowWindow(window, nCmdShow);
    if (activates(nCmdShow)) {
        SetActiveWindow(window);
        SetFocus(editor->edit);
    }
    if (loaded.status != LoadStatus::Loaded)
        showNotice(*editor, problemText(loaded.status, path));
    return 0;
}

const BOOL registered = Win16RegisterProgram(kProgramName, notepadMain);

} // namespace
} // namespace notepad
