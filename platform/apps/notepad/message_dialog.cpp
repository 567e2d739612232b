// Layout of the message dialogs in dialog units: the text wraps at the dialog's width, the
// buttons sit in one centred row below it.
#include "apps/notepad/message_dialog.h"

#include "apps/notepad/dialog_keys.h"
#include "apps/notepad/editor.h"
#include "apps/notepad/placement.h"

#include <algorithm>
#include <vector>

namespace notepad {
namespace {

constexpr int kMargin = 8;
constexpr int kMinWidth = 180;
constexpr int kCharWidth = 4; // an average character, in dialog units
constexpr int kLineHeight = 9;
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;

int wrappedLines(const std::string& text, int width)
{
    const int perLine = std::max(1, (width - 2 * kMargin) / kCharWidth);
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const int length = static_cast<int>(end - start);
        lines += std::max(1, (length + perLine - 1) / perLine);
        start = end + 1;
    }
    return lines;
}

void centreOver(HWND hDlg, HWND owner)
{
    RECT o;
    GetWindowRect(owner, &o);
    const SIZE size = windowSize(hDlg);
    moveWithinScreen(hDlg, o.left + (o.right - o.left - size.cx) / 2, o.top + (o.bottom - o.top - size.cy) / 2);
}

} // namespace

HWND createMessageDialog(HWND owner, const std::string& text, std::span<const DialogButton> buttons, DLGPROC proc)
{
    const int count = static_cast<int>(buttons.size());
    const int row = count * kButtonWidth + (count - 1) * kButtonGap;
    const int width = std::max(kMinWidth, row + 2 * kMargin);
    const int textHeight = wrappedLines(text, width) * kLineHeight;
    const int buttonsTop = kMargin + textHeight + kMargin;
    std::vector<DLGITEMDESC> items;
    items.push_back({"Static", text.c_str(), -1, SS_LEFT | SS_NOPREFIX, kMargin, kMargin, width - 2 * kMargin,
                     textHeight});
    int x = (width - row) / 2;
    for (const DialogButton& b : buttons) {
        const DWORD style = items.size() == 1 ? BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP : BS_PUSHBUTTON | WS_TABSTOP;
        items.push_back({"Button", b.text, b.id, style, x, buttonsTop, kButtonWidth, kButtonHeight});
        x += kButtonWidth + kButtonGap;
    }
    const DLGDESC desc{kProgramName, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Helv", -8, FW_BOLD, 0, 0,
                       width, buttonsTop + kButtonHeight + kMargin, 0, items.data(), static_cast<int>(items.size())};
    const HWND hDlg = CreateDialogIndirect(GetWindowWord(owner, GWW_HINSTANCE), &desc, owner, proc);
    if (!hDlg)
        return 0;
    centreOver(hDlg, owner);
    giveDialogKeys(hDlg);
    return hDlg;
}

} // namespace notepad
