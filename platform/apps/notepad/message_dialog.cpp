// The message dialogs: made in dialog units with room for one line, then laid out in pixels
// around the text as the dialog's font measures it, wrapped at a third of the screen's width.
#include "apps/notepad/message_dialog.h"

#include "apps/notepad/dialog_keys.h"
#include "apps/notepad/editor.h"
#include "apps/notepad/placement.h"

#include <algorithm>
#include <vector>

namespace notepad {
namespace {

// Tells the text apart from the buttons in layOut, so no button may use this identifier.
constexpr int kTextId = 100;
constexpr int kMargin = 8; // dialog units
constexpr int kLineHeight = 9;
constexpr int kButtonWidth = 44;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
// DT_NOPREFIX matches the text control's SS_NOPREFIX: an & in a file name is measured as the
// character it is shown as.
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

// Dialog units to pixels along x and y.
POINT units(HWND hDlg, int x, int y)
{
    // The rectangle starts at 0, so its converted right and bottom are the lengths themselves.
    RECT r{0, 0, x, y};
    MapDialogRect(hDlg, &r);
    return POINT{r.right, r.bottom};
}

// Measures with the dialog's own font, since a new device context has another one selected. The
// old font goes back in before the context is released.
SIZE measureText(HWND hDlg, const std::string& text)
{
    HDC dc = GetDC(hDlg);
    const HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(SendMessage(hDlg, WM_GETFONT, 0, 0)));
    // The width is the limit for wrapping, 640 on a screen 1920 wide. DT_CALCRECT draws nothing
    // but sets the rectangle to the size the text needs.
    RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN) / 3, 0};
    DrawText(dc, text.c_str(), -1, &r, kTextFormat | DT_CALCRECT);
    SelectObject(dc, old);
    ReleaseDC(hDlg, dc);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// The text at the top, the buttons in one centred row below it, the client area around both.
void layOut(HWND hDlg, const std::string& text, int buttonCount)
{
    const POINT margin = units(hDlg, kMargin, kMargin);
    const POINT button = units(hDlg, kButtonWidth, kButtonHeight);
    const int gap = units(hDlg, kButtonGap, 0).x;
    const SIZE textSize = measureText(hDlg, text);
    // Three buttons of 66 pixels with gaps of 9 make a row of 216. With a text 300 wide and
    // margins of 12 the client width is 324, so the first button starts at (324 - 216) / 2 = 54.
    const int row = buttonCount * button.x + (buttonCount - 1) * gap;
    const int width = std::max(textSize.cx, row) + 2 * margin.x;
    const int buttonsTop = margin.y + textSize.cy + margin.y;
    MoveWindow(GetDlgItem(hDlg, kTextId), margin.x, margin.y, textSize.cx, textSize.cy, FALSE);
    int x = (width - row) / 2;
    // The children come in the order they were created, so the buttons stand from left to right as
    // the caller listed them.
    for (HWND child = GetWindow(hDlg, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == kTextId)
            continue;
        MoveWindow(child, x, buttonsTop, button.x, button.y, FALSE);
        x += button.x + gap;
    }
    RECT outer;
    RECT client;
    GetWindowRect(hDlg, &outer);
    GetClientRect(hDlg, &client);
    // SetWindowPos takes the outer size, so the frame and caption, outer minus client, are added
    // to the wanted client size.
    SetWindowPos(hDlg, 0, 0, 0, width + (outer.right - outer.left) - client.right,
                 buttonsTop + button.y + margin.y + (outer.bottom - outer.top) - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void centreOver(HWND hDlg, HWND owner)
{
    RECT o;
    GetWindowRect(owner, &o);
    const SIZE size = windowSize(hDlg);
    // Half the difference in size goes on each side: an owner 600 wide at 100 and a dialog 324
    // wide give 100 + 138 = 238.
    moveWithinScreen(hDlg, o.left + (o.right - o.left - size.cx) / 2, o.top + (o.bottom - o.top - size.cy) / 2);
}

} // namespace

HWND createMessageDialog(HWND owner, const std::string& text, std::span<const DialogButton> buttons, DLGPROC proc)
{
    std::vector<DLGITEMDESC> items;
    items.push_back({"Static", text.c_str(), kTextId, SS_LEFT | SS_NOPREFIX, kMargin, kMargin, kButtonWidth,
                     kLineHeight});
    for (const DialogButton& b : buttons) {
        // Only the text is in the list when the first button comes, so that button becomes the
        // default and starts the group.
        const DWORD style = items.size() == 1 ? BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP : BS_PUSHBUTTON | WS_TABSTOP;
        items.push_back({"Button", b.text, b.id, style, 0, 0, kButtonWidth, kButtonHeight});
    }
    const DLGDESC desc{kProgramName, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Helv", -8, FW_BOLD, 0, 0,
                       kButtonWidth, kButtonHeight, 0, items.data(), static_cast<int>(items.size())};
    const HWND hDlg = CreateDialogIndirect(GetWindowWord(owner, GWW_HINSTANCE), &desc, owner, proc);
    if (!hDlg)
        return 0;
    // Centring needs the final size, so the layout comes first. The dialog is returned still
    // hidden, and the caller shows it.
    layOut(hDlg, text, static_cast<int>(buttons.size()));
    centreOver(hDlg, owner);
    giveDialogKeys(hDlg);
    return hDlg;
}

} // namespace notepad
