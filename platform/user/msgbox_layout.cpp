/*
 * Builds a message box from a BoxSpec and runs it modally. runBox creates the dialog, layOut
 * measures the texts and adds the icon, lines and buttons, and place sizes and centres the window
 * while it is still hidden. The modal loop then runs until boxProc ends the dialog with a button's
 * result or the cancel result. boxProc finds the spec through a map from window handles to
 * pointers, so the caller's spec must stay alive until runBox returns. splitText stands apart and
 * cuts a text into parts.
 */
#include "user/msgbox_layout.h"

#include "user/dialog_create.h"
#include "user/dialog_modal.h"
#include "win16.h"

#include <algorithm>
#include <map>

namespace win16::user {
namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kMinButtonWidth = 72;
constexpr int kButtonPadding = 16;
constexpr int kIconGap = 16;

// The map does not own the specs. An entry lasts from WM_INITDIALOG to WM_NCDESTROY, which lets
// several boxes be open at once.
std::map<HWND, const BoxSpec*>& openBoxes()
{
    static std::map<HWND, const BoxSpec*> boxes;
    return boxes;
}

// The box's description comes with WM_INITDIALOG, so that boxes opened while another is being
// made each keep their own.
BOOL boxProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        // lParam is the address that runBox hands to createDialog. Without it there is no entry,
        // and later commands count as not handled.
        if (lParam)
            openBoxes()[hDlg] = reinterpret_cast<const BoxSpec*>(lParam);
        return TRUE;
    }
    // WM_NCDESTROY is the last message a window gets. An entry left behind would point to a spec
    // that may be gone, and a reused handle could find it.
    if (msg == WM_NCDESTROY) {
        openBoxes().erase(hDlg);
        return FALSE;
    }
    auto it = openBoxes().find(hDlg);
    if (msg != WM_COMMAND || it == openBoxes().end())
        return FALSE;
    const BoxSpec& spec = *it->second;
    // Buttons are searched before the IDCANCEL case, so a box with its own button of that id
    // returns that button's result and not cancelResult.
    for (const BoxButton& b : spec.buttons) {
        if (b.id == wParam)
            return EndDialog(hDlg, b.result);
    }
    // With no cancelResult the command falls to the TRUE below: it counts as handled and the box
    // stays open.
    if (wParam == IDCANCEL && spec.cancelResult)
        return EndDialog(hDlg, *spec.cancelResult);
    return TRUE;
}

struct Measures {
    int lineHeight = 0;
    int textWidth = 0;
    int buttonWidth = 0;
};

// Measures with a screen DC, since no control exists yet. The font must be the one addControl
// sets, or the texts would not match the rectangles computed from these sizes.
Measures measure(const BoxSpec& spec)
{
    Measures m;
    HDC hdc = GetDC(0);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    m.lineHeight = tm.tmHeight + tm.tmExternalLeading;
    // DT_CALCRECT enlarges r to fit the text and draws nothing. An empty text is skipped and
    // counts as width 0.
    auto widthOf = [hdc](const std::string& text, UINT format) {
        RECT r{0, 0, 0, 0};
        if (!text.empty())
            DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT | DT_SINGLELINE);
        return r.right - r.left;
    };
    // DT_NOPREFIX goes with the SS_NOPREFIX of the line controls: an ampersand is shown and takes
    // up width. In button texts it marks the access key and takes none.
    for (const std::string& line : spec.lines)
        m.textWidth = std::max(m.textWidth, widthOf(line, DT_NOPREFIX | DT_EXPANDTABS));
    // All buttons get the width of the widest. A text of 50 pixels gives 50 + 32 = 82; one of 30
    // gives 62, so the minimum of 72 stands.
    m.buttonWidth = kMinButtonWidth;
    for (const BoxButton& b : spec.buttons)
        m.buttonWidth = std::max(m.buttonWidth, widthOf(b.text, 0) + 2 * kButtonPadding);
    SelectObject(hdc, old);
    ReleaseDC(0, hdc);
    return m;
}

HWND addControl(HWND box, LPCSTR cls, const std::string& text, DWORD style, const RECT& r, int id)
{
    // For a child window the menu argument carries the control identifier.
    HWND ctl = CreateWindow(cls, text.c_str(), style | WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, box, static_cast<HMENU>(id), 0, nullptr);
    SendMessage(ctl, WM_SETFONT, GetStockObject(SYSTEM_FONT), FALSE);
    return ctl;
}

// Lays out the controls and returns the client size the box needs.
SIZE layOut(HWND box, const BoxSpec& spec)
{
    const Measures m = measure(spec);
    const int iconSize = GetSystemMetrics(SM_CXICON);
    const int textLeft = kMargin + (spec.icon ? iconSize + kIconGap : 0);
    const int textHeight = static_cast<int>(spec.lines.size()) * m.lineHeight;
    const int buttonHeight = m.lineHeight + 10;
    // There is one gap fewer than buttons: three of width 72 take 3 * 80 - 8 = 232. With no
    // buttons the result is -8, and the text then decides the client width.
    const int rowWidth = static_cast<int>(spec.buttons.size()) * (m.buttonWidth + kGap) - kGap;
    const int clientWidth = std::max(textLeft + m.textWidth + kMargin, rowWidth + 2 * kMargin);
    const int contentHeight = std::max(textHeight, spec.icon ? iconSize : 0);
    // Centres the text beside a taller icon: with an icon of 32 and one line of 16, it starts at
    // 12 + 8 = 20. Text taller than the icon starts at the margin.
    const int textTop = kMargin + (contentHeight - textHeight) / 2;
    if (spec.icon) {
        const RECT place{kMargin, kMargin, kMargin + iconSize, kMargin + iconSize};
        HWND icon = addControl(box, "Static", "", SS_ICON, place, -1);
        SendMessage(icon, STM_SETICON, spec.icon, 0);
    }
    for (std::size_t i = 0; i < spec.lines.size(); ++i) {
        const int top = textTop + static_cast<int>(i) * m.lineHeight;
        // SS_LEFT wraps text that does not fit, so the control is one pixel wider than the widest
        // line.
        addControl(box, "Static", spec.lines[i], SS_LEFT | SS_NOPREFIX,
                   RECT{textLeft, top, textLeft + m.textWidth + 1, top + m.lineHeight}, -1);
    }
    const int buttonTop = kMargin + contentHeight + 2 * kGap;
    int x = (clientWidth - rowWidth) / 2;
    for (std::size_t i = 0; i < spec.buttons.size(); ++i) {
        const BoxButton& b = spec.buttons[i];
        const DWORD kind = i == spec.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // WS_GROUP on the first button starts a group, within which the arrow keys move along the
        // row.
        addControl(box, "Button", b.text, kind | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                   RECT{x, buttonTop, x + m.buttonWidth, buttonTop + buttonHeight}, b.id);
        x += m.buttonWidth + kGap;
    }
    return SIZE{clientWidth, buttonTop + buttonHeight + kMargin};
}

// Where a span of the given size starts when centred on a reference span, kept on the screen.
int centred(int refStart, int refSize, int size, int screen)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A box
    // larger than the screen therefore starts at 0.
    return std::clamp(refStart + (refSize - size) / 2, 0, std::max(0, screen - size));
}

// Sizes the box for its client area and centres it on the owner, or on the screen.
void place(HWND box, HWND owner, SIZE client)
{
    fitClient(box, client.cx, client.cy);
    RECT wr;
    GetWindowRect(box, &wr);
    const int w = wr.right - wr.left;
    const int h = wr.bottom - wr.top;
    RECT ref{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    // A hidden or minimised owner gives no useful place to centre on, so the screen rectangle
    // stays in use.
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &ref);
    const int x = centred(ref.left, ref.right - ref.left, w, GetSystemMetrics(SM_CXSCREEN));
    const int y = centred(ref.top, ref.bottom - ref.top, h, GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(box, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

int runBox(HWND owner, const BoxSpec& spec)
{
    owner = topLevelOwner(owner);
    if (owner && !IsWindow(owner))
        owner = 0;
    DLGDESC desc{spec.caption.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, nullptr, 0, 0, 0, 0, 0, 0,
                 0, nullptr, 0};
    HWND box = createDialog(0, desc, owner, boxProc, reinterpret_cast<LPARAM>(&spec));
    if (!box)
        return 0;
    // layOut runs first, as an argument: place needs the client size it returns.
    place(box, owner, layOut(box, spec));
    const int defaultId = spec.buttons.empty() ? 0 : spec.buttons[spec.defaultButton].id;
    SendMessage(box, DM_SETDEFID, static_cast<WPARAM>(defaultId), 0);
    ShowWindow(box, SW_SHOW);
    if (HWND button = GetDlgItem(box, defaultId))
        SetFocus(button);
    const HWND previousModal = spec.systemModal ? SetSysModalWindow(box) : 0;
    const int result = runModalDialog(box, owner);
    // The earlier system-modal window may have been destroyed while this box ran, hence the check
    // before it gets its state back.
    if (previousModal && IsWindow(previousModal))
        SetSysModalWindow(previousModal);
    return result;
}

std::vector<std::string> splitText(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Neighbouring or trailing separators give empty parts: "a|b|" split at "|" yields "a", "b"
    // and "". A text without the separator comes back as a single part.
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

} // namespace win16::user
