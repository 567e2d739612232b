// The "Button" class: push and default push buttons, check boxes, radio buttons and group
// boxes. A click (mouse press and release inside, or space down and up) sends BN_CLICKED.
#include "user/controls/button.h"
#include "user/controls/control_state.h"
#include "user/controls/control_util.h"
#include "user/controls/controls.h"
#include "user/dlgmanager_nav.h"

#include <algorithm>
#include <vector>

namespace win16::user::controls {

// Turns mouse, keyboard and button messages into the check and pressed state of a button, and
// tells the parent about clicks. buttonMessage hands each message to its handler together with the
// window's ButtonState. A mouse press runs through onButtonDown, onMouseMove and onButtonUp, a
// space press through onKeyDown and onKeyUp, and both end in click, which updates the automatic
// types before it notifies. State changes only invalidate the window; the drawing waits for
// WM_PAINT.
DWORD buttonType(HWND hwnd)
{
    return styleOf(hwnd) & BS_TYPEMASK;
}

bool isRadio(DWORD type)
{
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool isPushButton(DWORD type)
{
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

namespace {

StateTable<ButtonState> states;

void redraw(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, TRUE);
}

void setPushed(HWND hwnd, ButtonState& s, bool pushed)
{
    // Mouse moves during a press come here one after another, so an unchanged state must not cause
    // a redraw.
    if (s.pushed == pushed)
        return;
    s.pushed = pushed;
    redraw(hwnd);
}

void setCheck(HWND hwnd, ButtonState& s, WPARAM check)
{
    DWORD type = buttonType(hwnd);
    if (isPushButton(type) || type == BS_GROUPBOX)
        return;
    WPARAM limit = (type == BS_3STATE || type == BS_AUTO3STATE) ? BST_INDETERMINATE : BST_CHECKED;
    // Values too large are cut to the type's highest state: 2 becomes 1 on a check box but stays 2
    // on a three-state button.
    WPARAM value = check > limit ? limit : check;
    if (s.check == value)
        return;
    s.check = value;
    redraw(hwnd);
}

bool hasGroupStyle(HWND hwnd)
{
    return (styleOf(hwnd) & WS_GROUP) != 0;
}

// The other radio buttons of the group, in the order of the dialog's controls: from the nearest
// control at or before this button that has WS_GROUP, up to the next control with WS_GROUP.
void uncheckGroupPartners(HWND hwnd)
{
    std::vector<HWND> controls = dialogControls(GetParent(hwnd));
    auto at = std::find(controls.begin(), controls.end(), hwnd);
    if (at == controls.end())
        return;
    // With controls A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A and stops
    // before D, so A and B are unchecked.
    auto first = at;
    while (first != controls.begin() && !hasGroupStyle(*first))
        --first;
    // The search starts after this button, so that its own WS_GROUP does not end the group at
    // once.
    auto end = std::find_if(at + 1, controls.end(), hasGroupStyle);
    for (auto it = first; it != end; ++it)
        if (*it != hwnd && states.find(*it) && isRadio(buttonType(*it)))
            SendMessage(*it, BM_SETCHECK, BST_UNCHECKED, 0);
}

void click(HWND hwnd, ButtonState& s)
{
    switch (buttonType(hwnd)) {
    case BS_AUTOCHECKBOX: setCheck(hwnd, s, s.check ? BST_UNCHECKED : BST_CHECKED); break;
    // Steps from unchecked to checked to indeterminate and back: 0, 1, 2, 0.
    case BS_AUTO3STATE: setCheck(hwnd, s, (s.check + 1) % 3); break;
    case BS_AUTORADIOBUTTON:
        setCheck(hwnd, s, BST_CHECKED);
        uncheckGroupPartners(hwnd);
        break;
    default: break;
    }
    // Sent last, so that a parent asking for the check state gets the new one. The handler may
    // destroy the button, so s must not be used after this.
    notifyParent(hwnd, BN_CLICKED);
}

bool acceptsInput(HWND hwnd)
{
    return IsWindowEnabled(hwnd) && buttonType(hwnd) != BS_GROUPBOX;
}

void cancelPress(HWND hwnd, ButtonState& s)
{
    endMousePress(hwnd, s.tracking);
    s.spaceDown = false;
    setPushed(hwnd, s, false);
}

void onButtonDown(HWND hwnd, ButtonState& s)
{
    if (!acceptsInput(hwnd))
        return;
    beginMousePress(hwnd, s.tracking);
    setPushed(hwnd, s, true);
}

void onMouseMove(HWND hwnd, ButtonState& s, LPARAM lParam)
{
    if (!s.tracking)
        return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    // Leaving the button raises it and coming back presses it again, so pushed tells at release
    // whether the pointer was inside.
    setPushed(hwnd, s, PtInRect(&rc, MAKEPOINT(lParam)) != 0);
}

void onButtonUp(HWND hwnd, ButtonState& s)
{
    if (!s.tracking)
        return;
    // Must be read before cancelPress, which clears it. The press is ended before click, so the
    // parent's handler does not run with the mouse still captured.
    bool inside = s.pushed;
    cancelPress(hwnd, s);
    if (inside)
        click(hwnd, s);
}

void onKeyDown(HWND hwnd, ButtonState& s, WPARAM vk)
{
    // Key repeat sends more WM_KEYDOWN messages while space is held; spaceDown lets only the first
    // count.
    if (vk != VK_SPACE || !acceptsInput(hwnd) || s.tracking || s.spaceDown)
        return;
    s.spaceDown = true;
    setPushed(hwnd, s, true);
}

void onKeyUp(HWND hwnd, ButtonState& s, WPARAM vk)
{
    // A release counts only if the press came here too, not when space went down in another
    // window.
    if (vk != VK_SPACE || !s.spaceDown)
        return;
    s.spaceDown = false;
    setPushed(hwnd, s, false);
    click(hwnd, s);
}

void onSetFocus(HWND hwnd, ButtonState& s)
{
    s.focused = true;
    redraw(hwnd);
}

void onKillFocus(HWND hwnd, ButtonState& s)
{
    s.focused = false;
    // Losing the focus drops a press without a click, and a later space release finds spaceDown
    // cleared.
    cancelPress(hwnd, s);
    redraw(hwnd);
}

LRESULT dialogCode(HWND hwnd)
{
    switch (buttonType(hwnd)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

LRESULT getState(const ButtonState& s)
{
    // The check value takes the low two bits and the flags lie above it: checked, pressed and
    // focused is 1 + 4 + 8 = 13.
    return static_cast<LRESULT>(s.check) | (s.pushed ? BST_PUSHED : 0) | (s.focused ? BST_FOCUS : 0);
}

void setStyle(HWND hwnd, WPARAM type, LPARAM redrawFlag)
{
    DWORD style = styleOf(hwnd);
    // Only the type bits are replaced, so that WS_GROUP, visibility and the other styles survive.
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | (type & BS_TYPEMASK)));
    if (LOWORD(redrawFlag))
        redraw(hwnd);
}

LRESULT onSetText(HWND hwnd, LPARAM lParam)
{
    LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, 0, lParam);
    redraw(hwnd);
    return result;
}

LRESULT onEnable(HWND hwnd, ButtonState& s, WPARAM enabled)
{
    if (!enabled)
        cancelPress(hwnd, s);
    redraw(hwnd);
    return 0;
}

LRESULT hitTest(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Lets the mouse through to the controls that lie inside the group box.
    if (buttonType(hwnd) == BS_GROUPBOX)
        return HTTRANSPARENT;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT buttonMessage(HWND hwnd, ButtonState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT: paintButton(hwnd, s); return 0;
    // Claims the background is erased, since paintButton fills what it needs itself; this avoids
    // flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN: onButtonDown(hwnd, s); return 0;
    case WM_MOUSEMOVE: onMouseMove(hwnd, s, lParam); return 0;
    case WM_LBUTTONUP: onButtonUp(hwnd, s); return 0;
    case WM_KEYDOWN: onKeyDown(hwnd, s, wParam); return 0;
    case WM_KEYUP: onKeyUp(hwnd, s, wParam); return 0;
    case WM_SETFOCUS: onSetFocus(hwnd, s); return 0;
    case WM_KILLFOCUS: onKillFocus(hwnd, s); return 0;
    case WM_ENABLE: return onEnable(hwnd, s, wParam);
    case WM_SETTEXT: return onSetText(hwnd, lParam);
    case WM_SETFONT: setFont(hwnd, s.font, wParam, lParam); return 0;
    case WM_GETFONT: return s.font;
    case WM_GETDLGCODE: return dialogCode(hwnd);
    case WM_NCHITTEST: return hitTest(hwnd, msg, wParam, lParam);
    case BM_GETCHECK: return static_cast<LRESULT>(s.check);
    case BM_SETCHECK: setCheck(hwnd, s, wParam); return 0;
    case BM_GETSTATE: return getState(s);
    case BM_SETSTATE: setPushed(hwnd, s, wParam != 0); return 0;
    case BM_SETSTYLE: setStyle(hwnd, wParam, lParam); return 0;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

WNDPROC buttonWindowProc()
{
    return stateProc<states, buttonMessage>;
}

} // namespace win16::user::controls
