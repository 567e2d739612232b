// DefWindowProc: the default handling of every window message.
#include "user/frame_tracking.h"
#include "user/geometry.h"
#include "user/menubar.h"
#include "user/names.h"
#include "user/nonclient.h"
#include "user/rect_math.h"
#include "win16.h"

#include <algorithm>
#include <cstring>

namespace win16::user {
namespace {

// Alt pressed and released with no other key between opens the menu bar.
bool altAlone = false;

// Small values stand for a system colour index plus one rather than a brush handle; 0 is no brush
// at all.
bool isColorIndex(HBRUSH brush)
{
    return brush > 0 && brush <= COLOR_BTNHIGHLIGHT + 1;
}

LRESULT onNcCreate(Window& w, LPARAM lParam)
{
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    // A name that is not a text pointer is ignored and creation goes on. The result has to be
    // nonzero, as sendCreation destroys a window that answers 0.
    if (cs && cs->lpszName && isTextPointer(cs->lpszName))
        w.text = cs->lpszName;
    return TRUE;
}

LRESULT onNcCalcSize(const Window& w, LPARAM lParam)
{
    auto* r = reinterpret_cast<RECT*>(lParam);
    if (!r)
        return 0;
    // The layout is worked out for a window at 0, 0 and then moved to the rectangle's own corner:
    // for (100, 50, 300, 200) it is computed for 200 by 150 and shifted by 100, 50.
    FrameLayout f = frameLayout(w, width(*r), height(*r));
    *r = offset(f.client, r->left, r->top);
    return 0;
}

LRESULT onNcActivate(Window& w, WPARAM active)
{
    // Stored before the redraw, so that the frame can be painted in its new state.
    w.ncActive = active != 0;
    if (hasCaption(w))
        redrawFrame(w);
    return TRUE;
}

LRESULT onEraseBackground(const Window& w, HDC hdc)
{
    HBRUSH brush = w.cls->background;
    // Returning 0 reports that the background was not erased.
    if (!brush || !hdc)
        return 0;
    if (isColorIndex(brush))
        brush = GetSysColorBrush(brush - 1);
    RECT r{0, 0, width(w.client), height(w.client)};
    FillRect(hdc, &r, brush);
    return 1;
}

// The window may go during its WM_ERASEBKGND, inside BeginPaint.
LRESULT onPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    const Window* w = windowFromHandle(hwnd);
    // Only a minimized window gets a picture, its class icon or the standard one. For the others
    // the BeginPaint and EndPaint pair still matters: it validates the update region, without
    // which WM_PAINT would keep coming.
    if (hdc && w && (w->style & WS_MINIMIZE))
        DrawIcon(hdc, 0, 0, w->cls->icon ? w->cls->icon : LoadIcon(0, IDI_APPLICATION));
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT onSetText(Window& w, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    // Null is allowed and clears the text; any other value that is not a text pointer is refused
    // and the old text stays.
    if (text && !isTextPointer(text))
        return FALSE;
    w.text = text ? text : "";
    if (hasCaption(w))
        redrawFrame(w);
    return TRUE;
}

LRESULT onGetText(const Window& w, WPARAM size, LPARAM lParam)
{
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!isTextPointer(buffer) || size == 0)
        return 0;
    // The size includes the terminator: "Hello" into 4 bytes gives "Hel" and returns 3. A size of
    // 0 was turned away above, since subtracting one would wrap round.
    std::size_t n = std::min<std::size_t>(w.text.size(), size - 1u);
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

// SC_SIZE carries the edge being dragged in its low bits (HTLEFT + n - 1); from the keyboard
// it carries none and the arrow keys size the bottom-right corner.
LRESULT sizingEdge(WPARAM command)
{
    const auto edge = static_cast<LRESULT>(command & 0x000F);
    return edge == 0 ? HTBOTTOMRIGHT : HTLEFT + edge - 1;
}

// Keyboard commands go to the top-level window, because the focus may be in a child while the menu
// and caption belong to the window around it.
HWND commandTarget(const Window& w)
{
    Window* top = topLevelOf(const_cast<Window*>(&w));
    return top ? top->handle : w.handle;
}

LRESULT onSysCommand(Window& w, WPARAM command, LPARAM lParam)
{
    const HWND hwnd = w.handle;
    // The low four bits can carry a hit code or sizing edge, so they are masked off: SC_MOVE +
    // HTCAPTION still matches SC_MOVE.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        return SendMessage(hwnd, WM_CLOSE, 0, 0);
    case SC_MOVE:
        trackMoveSize(hwnd, HTCAPTION, MAKEPOINT(lParam));
        return 0;
    case SC_SIZE:
        trackMoveSize(hwnd, sizingEdge(command), MAKEPOINT(lParam));
        return 0;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        return 0;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        return 0;
    case SC_KEYMENU:
        // lParam is the character typed with Alt. Space opens the system menu; Alt alone and F10
        // send 0, which goes to trackMenuKey.
        if (lParam == ' ')
            trackSystemMenu(hwnd);
        else
            trackMenuKey(hwnd, static_cast<WPARAM>(lParam));
        return 0;
    case SC_MOUSEMENU:
        trackMenuBarMouse(hwnd, MAKEPOINT(lParam));
        return 0;
    default:
        return 0;
    }
}

// Goes through the window's own procedure instead of calling onSysCommand, so a program can see,
// change or swallow the command first.
void sysCommand(HWND hwnd, WPARAM command, LPARAM lParam)
{
    SendMessage(hwnd, WM_SYSCOMMAND, command, lParam);
}

LRESULT onSysKeyDown(const Window& w, WPARAM vk)
{
    // Any other key pressed while Alt is down clears the flag, so releasing Alt after Alt+F4 does
    // not open the menu.
    altAlone = vk == VK_MENU;
    if (vk == VK_F4 && (GetKeyState(VK_MENU) & 0x8000))
        sysCommand(commandTarget(w), SC_CLOSE, 0);
    else if (vk == VK_F10)
        sysCommand(commandTarget(w), SC_KEYMENU, 0);
    return 0;
}

LRESULT onSysKeyUp(const Window& w, WPARAM vk)
{
    if (vk == VK_MENU && altAlone)
        sysCommand(commandTarget(w), SC_KEYMENU, 0);
    altAlone = false;
    return 0;
}

LRESULT onSysChar(const Window& w, WPARAM ch)
{
    // A character was typed with Alt, so the coming release of Alt must not open the menu a second
    // time.
    altAlone = false;
    sysCommand(commandTarget(w), SC_KEYMENU, ch);
    return 0;
}

// A press on the frame, by the part it hits.
LRESULT onNcLButtonDown(Window& w, WPARAM hit, LPARAM lParam)
{
    const HWND hwnd = w.handle;
    // Hit codes are signed 16-bit numbers; going through SHORT turns 0xFFFF back into -1 before
    // the comparisons.
    const auto part = static_cast<LRESULT>(static_cast<SHORT>(hit));
    switch (part) {
    case HTCAPTION:
        sysCommand(hwnd, SC_MOVE + HTCAPTION, lParam);
        break;
    case HTSYSMENU:
        trackSystemMenu(hwnd);
        break;
    case HTMENU:
        sysCommand(hwnd, SC_MOUSEMENU, lParam);
        break;
    case HTMINBUTTON:
        // The press alone does nothing: the command is sent only if trackCaptionButton returns
        // true.
        if (trackCaptionButton(hwnd, part))
            sysCommand(hwnd, SC_MINIMIZE, 0);
        break;
    case HTMAXBUTTON:
        if (trackCaptionButton(hwnd, part))
            sysCommand(hwnd, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
        break;
    case HTCLOSE:
        if (trackCaptionButton(hwnd, part))
            sysCommand(hwnd, SC_CLOSE, 0);
        break;
    case HTHSCROLL:
    case HTVSCROLL:
        trackScrollBar(hwnd, part, MAKEPOINT(lParam));
        break;
    default:
        // The edge and corner codes are consecutive, so HTLEFT becomes 1 in the command's low bits
        // and the rest follow. sizingEdge undoes exactly this.
        if (part >= HTLEFT && part <= HTBOTTOMRIGHT)
            sysCommand(hwnd, SC_SIZE + static_cast<WPARAM>(part - HTLEFT + 1), lParam);
        break;
    }
    return 0;
}

LRESULT onNcLButtonDblClk(const Window& w, WPARAM hit)
{
    const auto part = static_cast<LRESULT>(static_cast<SHORT>(hit));
    if (part == HTSYSMENU && (w.style & WS_SYSMENU))
        sysCommand(w.handle, SC_CLOSE, 0);
    else if (part == HTCAPTION && (w.style & WS_MINIMIZE))
        sysCommand(w.handle, SC_RESTORE, 0);
    else if (part == HTCAPTION && (w.style & WS_MAXIMIZEBOX))
        sysCommand(w.handle, (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, 0);
    return 0;
}

// Children ask their parent first (which may destroy them); then the class cursor shows over
// the client area.
LRESULT onSetCursor(const Window& child, WPARAM wParam, LPARAM lParam)
{
    const HWND hwnd = child.handle;
    // A nonzero answer from the parent ends the matter, and the child's class cursor is not set.
    if (child.parent && SendMessage(child.parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    const Window* w = windowFromHandle(hwnd);
    if (w && static_cast<SHORT>(LOWORD(lParam)) == HTCLIENT && w->cls->cursor) {
        SetCursor(w->cls->cursor);
        return TRUE;
    }
    return FALSE;
}

LRESULT onMouseActivate(const Window& w, WPARAM wParam, LPARAM lParam)
{
    if (w.parent) {
        // Each parent using this default asks its own parent in turn, so the outermost answer
        // wins. Zero counts as no answer and falls through to MA_ACTIVATE.
        LRESULT answer = SendMessage(w.parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer)
            return answer;
    }
    return MA_ACTIVATE;
}

// Sets the DC's colours and returns the brush for the same background, so that text and the area
// around it match.
LRESULT onCtlColor(HDC hdc)
{
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = windowFromHandle(hwnd);
    // A handle with no window behind it gets 0 for every message, so the handlers below can take a
    // valid window.
    if (!w)
        return 0;
    switch (msg) {
    case WM_NCCREATE:
        return onNcCreate(*w, lParam);
    case WM_NCCALCSIZE:
        return onNcCalcSize(*w, lParam);
    case WM_NCHITTEST:
        return hitTest(*w, MAKEPOINT(lParam));
    case WM_NCPAINT:
        paintFrame(*w);
        return 0;
    case WM_NCACTIVATE:
        return onNcActivate(*w, wParam);
    case WM_ERASEBKGND:
        return onEraseBackground(*w, wParam);
    case WM_PAINT:
        return onPaint(hwnd);
    case WM_SETTEXT:
        return onSetText(*w, lParam);
    case WM_GETTEXT:
        return onGetText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        // Closing destroys the window only by default; a program that handles WM_CLOSE without
        // passing it on keeps it open. After this call w must not be used.
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return onSysCommand(*w, wParam, lParam);
    case WM_SYSKEYDOWN:
        return onSysKeyDown(*w, wParam);
    case WM_SYSKEYUP:
        return onSysKeyUp(*w, wParam);
    case WM_SYSCHAR:
        return onSysChar(*w, wParam);
    case WM_NCLBUTTONDOWN:
        return onNcLButtonDown(*w, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        return onNcLButtonDblClk(*w, wParam);
    case WM_SETCURSOR:
        return onSetCursor(*w, wParam, lParam);
    case WM_MOUSEACTIVATE:
        return onMouseActivate(*w, wParam, lParam);
    case WM_CTLCOLOR:
        return onCtlColor(wParam);
    default:
        return 0;
    }
}
