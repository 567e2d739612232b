/*
 * Finds the control that a key leads to: the next tab stop, the next member of a group, or the
 * owner of a mnemonic. Each search takes a copy of the dialog's child list, whose order is the
 * keyboard order, and maps the starting window to a direct child of the dialog. It then steps
 * round the list with wrap-around, judging controls by their styles, visibility and enabled state.
 */
#include "user/dlgmanager_nav.h"

#include "user/dialog_mnemonic.h"
#include "user/window.h"
#include "win16.h"

#include <algorithm>
#include <string>
#include <strings.h>

namespace win16::user {
namespace {

DWORD styleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

bool isGroupBox(HWND hwnd)
{
    char name[16] = {};
    GetClassName(hwnd, name, sizeof name);
    // The class is checked too, because the low style bits mean something else in other classes.
    return strcasecmp(name, "Button") == 0 && (styleOf(hwnd) & BS_TYPEMASK) == BS_GROUPBOX;
}

// Texts that carry a mnemonic: statics (without SS_NOPREFIX) and buttons; edits and list
// boxes hold content, not labels.
bool isLabel(HWND hwnd, LRESULT code)
{
    return ((code & DLGC_STATIC) && !(styleOf(hwnd) & SS_NOPREFIX)) || isGroupBox(hwnd);
}

bool carriesMnemonic(HWND hwnd, LRESULT code)
{
    constexpr LRESULT kButtons = DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_RADIOBUTTON;
    return isLabel(hwnd, code) || (code & kButtons);
}

char textMnemonic(HWND hwnd)
{
    const int len = GetWindowTextLength(hwnd);
    // One character more than the text, for the terminating null that GetWindowText writes; it is
    // cut off again below.
    std::string text(static_cast<std::size_t>(std::max(len, 0)) + 1, '\0');
    GetWindowText(hwnd, text.data(), len + 1);
    text.resize(static_cast<std::size_t>(std::max(len, 0)));
    return mnemonicOf(text);
}

// Index of a control in the list, or -1.
int indexOf(const std::vector<HWND>& controls, HWND hwnd)
{
    auto it = std::find(controls.begin(), controls.end(), hwnd);
    return it == controls.end() ? -1 : static_cast<int>(it - controls.begin());
}

// The dialog's child that holds a window (the window itself, or its ancestor below the dialog).
HWND directChild(HWND hDlg, HWND hwnd)
{
    // The focus may lie deeper, as in the edit inside a combo box. The result is 0 when the chain
    // of parents ends without meeting the dialog.
    while (hwnd && GetParent(hwnd) != hDlg)
        hwnd = GetParent(hwnd);
    return hwnd;
}

// The first control after a label that can take the focus and is no label itself.
HWND afterLabel(const std::vector<HWND>& controls, int label)
{
    const int n = static_cast<int>(controls.size());
    // Does not wrap: a label with no usable control after it leads nowhere.
    for (int i = label + 1; i < n; ++i) {
        const HWND c = controls[static_cast<std::size_t>(i)];
        const LRESULT code = SendMessage(c, WM_GETDLGCODE, 0, 0);
        if (!isLabel(c, code) && canTakeFocus(c))
            return c;
    }
    return 0;
}

} // namespace

std::vector<HWND> dialogControls(HWND hDlg)
{
    const Window* w = windowFromHandle(hDlg);
    if (!w)
        return {};
    // Returned as a copy, so a caller's loop is not upset when a message it sends changes the
    // child list.
    return w->children;
}

bool canTakeFocus(HWND hwnd)
{
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

HWND controlForMnemonic(HWND hDlg, HWND focus, char c, bool& label)
{
    const std::vector<HWND> controls = dialogControls(hDlg);
    const int n = static_cast<int>(controls.size());
    const int start = indexOf(controls, directChild(hDlg, focus));
    // Starts after the focused control and reaches that control last, so pressing a shared
    // mnemonic again moves on to the next match.
    for (int step = 1; step <= n; ++step) {
        // With 4 controls and start 2 the order is 3, 0, 1, 2; without a start it is 0 to 3.
        const int i = ((start < 0 ? -1 : start) + step + n) % n;
        const HWND ctl = controls[static_cast<std::size_t>(i)];
        const LRESULT code = SendMessage(ctl, WM_GETDLGCODE, 0, 0);
        if (!carriesMnemonic(ctl, code) || textMnemonic(ctl) != c)
            continue;
        label = isLabel(ctl, code);
        // The first match decides: if it is hidden or disabled, the search ends with 0 and tries
        // no later control.
        if (!label)
            return canTakeFocus(ctl) ? ctl : 0;
        return afterLabel(controls, i);
    }
    return 0;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    const std::vector<HWND> controls = dialogControls(hDlg);
    const int n = static_cast<int>(controls.size());
    const int start = indexOf(controls, directChild(hDlg, hCtl));
    const int dir = bPrevious ? -1 : 1;
    for (int step = 1; step <= n; ++step) {
        // Without a starting control, the first step must land on the last control going back (n -
        // 1) or on the first going forward (0).
        const int from = start < 0 ? (bPrevious ? n : -1) : start;
        // A remainder can be negative in C++, hence the added n: from 0 back among 5, -1 becomes
        // 4.
        const HWND c = controls[static_cast<std::size_t>(((from + dir * step) % n + n) % n)];
        if ((styleOf(c) & WS_TABSTOP) && canTakeFocus(c))
            return c;
    }
    // No control qualified, not even the starting one, which the last step tests; the focus then
    // stays where it was.
    return start >= 0 ? controls[static_cast<std::size_t>(start)] : 0;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    const std::vector<HWND> controls = dialogControls(hDlg);
    const int at = indexOf(controls, directChild(hDlg, hCtl));
    if (at < 0)
        return 0;
    const int n = static_cast<int>(controls.size());
    int first = at;
    // A group begins at a control with WS_GROUP, or at the first control of the dialog when none
    // before has it.
    while (first > 0 && !(styleOf(controls[static_cast<std::size_t>(first)]) & WS_GROUP))
        --first;
    // Begins one past the control, so that its own WS_GROUP does not end the group; end itself is
    // outside the group.
    int end = at + 1;
    while (end < n && !(styleOf(controls[static_cast<std::size_t>(end)]) & WS_GROUP))
        ++end;
    const int size = end - first;
    const int dir = bPrevious ? -1 : 1;
    for (int step = 1; step < size; ++step) {
        // Wraps inside the group only: with first 2 and size 3, forward from 4 gives 2, and back
        // from 2 gives 4.
        const int i = first + ((at - first + dir * step) % size + size) % size;
        const HWND c = controls[static_cast<std::size_t>(i)];
        if (canTakeFocus(c))
            return c;
    }
    return controls[static_cast<std::size_t>(at)];
}

} // extern "C"
