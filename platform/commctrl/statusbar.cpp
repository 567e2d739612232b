// The status window class "msctls_statusbar" and CreateStatusWindow.
#include "commctrl/classes.h"
#include "commctrl/instance_table.h"
#include "commctrl/status_state.h"
#include "commctrl/status_paint.h"

#include <algorithm>
#include <cstring>

namespace commctrl {
namespace {

// One table for all status windows of the class; route adds a bar's state at WM_NCCREATE, so it is
// already there when onCreate runs.
InstanceTable<StatusBar>& bars()
{
    static InstanceTable<StatusBar> table;
    return table;
}

LPCSTR textArgument(LPARAM lParam)
{
    // A null text counts as empty, so that it can be assigned to a std::string.
    const auto* text = reinterpret_cast<LPCSTR>(lParam);
    return text ? text : "";
}

void invalidatePart(HWND hwnd, const StatusBar& bar, int index)
{
    RECT client;
    GetClientRect(hwnd, &client);
    // For a part that is not shown this rectangle is empty, so callers check shows first.
    const RECT r = partRect(bar, index, client.right, client.bottom);
    InvalidateRect(hwnd, &r, TRUE);
}

void invalidateAll(HWND hwnd)
{
    if (IsWindowVisible(hwnd))
        InvalidateRect(hwnd, nullptr, TRUE);
}

// Along the bottom of the parent's client area, at its full width, as high as the font needs.
void fitToParent(HWND hwnd, StatusBar& bar)
{
    // Without a parent there is nothing to fit to, and the window keeps its place and size.
    HWND parent = GetParent(hwnd);
    if (!parent)
        return;
    RECT area;
    GetClientRect(parent, &area);
    const int height = barHeight(hwnd, bar.font);
    // MoveWindow can send WM_SIZE back to this window before it returns. The flag makes onSize
    // ignore that message, which would otherwise start another fit from within this one.
    bar.placing = true;
    MoveWindow(hwnd, area.left, area.bottom - height, area.right - area.left, height, TRUE);
    bar.placing = false;
}

LRESULT onCreate(HWND hwnd, StatusBar& bar, LPARAM lParam)
{
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    // The window's name becomes the first part's text. That part exists, as a new StatusBar starts
    // with one.
    if (cs && cs->lpszName)
        bar.parts[0].text = cs->lpszName;
    // The size given at creation does not matter, since the bar takes its place from the parent
    // here.
    fitToParent(hwnd, bar);
    return 0;
}

LRESULT onSize(HWND hwnd, StatusBar& bar)
{
    // The size in the message is not used: a WM_SIZE from elsewhere, such as one the parent passes
    // on when it is resized, puts the bar back along the bottom edge.
    if (!bar.placing)
        fitToParent(hwnd, bar);
    return 0;
}

LRESULT onSetFont(HWND hwnd, StatusBar& bar, WPARAM wParam, LPARAM lParam)
{
    // Set before the fit, because the bar's height depends on it. Only the handle is kept, and the
    // bar does not delete the font.
    bar.font = wParam;
    fitToParent(hwnd, bar);
    // The low word of lParam says whether the sender wants a redraw.
    if (LOWORD(lParam))
        invalidateAll(hwnd);
    return 0;
}

LRESULT onSetParts(HWND hwnd, StatusBar& bar, WPARAM wParam, LPARAM lParam)
{
    const auto* edges = reinterpret_cast<const int*>(lParam);
    // Refused before anything changes. Turning away a count of 0 also means that a bar has at
    // least one part at all times.
    if (wParam == 0 || wParam > SB_MAXPARTS || !edges)
        return FALSE;
    bar.setEdges(edges, wParam);
    invalidateAll(hwnd);
    return TRUE;
}

LRESULT onGetParts(const StatusBar& bar, WPARAM wParam, LPARAM lParam)
{
    const int count = static_cast<int>(bar.parts.size());
    // A null pointer asks for the count alone.
    if (auto* edges = reinterpret_cast<int*>(lParam)) {
        const int copied = std::min<int>(count, wParam);
        for (int i = 0; i < copied; ++i)
            edges[i] = bar.parts[static_cast<std::size_t>(i)].right;
    }
    // The full number of parts, even if fewer edges were copied: with 5 parts and room for 3,
    // three edges are written and 5 is returned.
    return count;
}

// The border type travels in the high byte, the part in the low byte.
LRESULT onSetText(HWND hwnd, StatusBar& bar, WPARAM wParam, LPARAM lParam)
{
    // SBT_POPOUT | 2 gives part 2 a raised border; the low byte SB_SIMPLEID addresses the simple
    // text.
    const int index = LOBYTE(wParam);
    Part* part = bar.partAt(index);
    if (!part)
        return FALSE;
    // The characters are copied into the part, so the caller's text need not outlive the message.
    part->text = textArgument(lParam);
    part->type = wParam & kBorderMask;
    // A text set for a part that is not shown is only stored; it appears when onSimple switches
    // the mode and repaints the whole bar.
    if (bar.shows(index) && IsWindowVisible(hwnd))
        invalidatePart(hwnd, bar, index);
    return TRUE;
}

LRESULT onGetText(StatusBar& bar, WPARAM wParam, LPARAM lParam)
{
    const Part* part = bar.partAt(wParam);
    if (!part)
        return 0;
    const int length = reportedLength(*part);
    if (auto* buffer = reinterpret_cast<char*>(lParam)) {
        // The buffer must have room for length + 1 bytes, the last for the NUL. The message
        // carries no buffer size, so a caller asks SB_GETTEXTLENGTH first.
        std::memcpy(buffer, part->text.data(), static_cast<std::size_t>(length));
        buffer[length] = '\0';
    }
    // Length in the low word, border type in the high word, the same packing as onGetTextLength
    // uses.
    return MAKELRESULT(static_cast<WORD>(length), part->type);
}

LRESULT onGetTextLength(StatusBar& bar, WPARAM wParam)
{
    const Part* part = bar.partAt(wParam);
    if (!part)
        return 0;
    return MAKELRESULT(static_cast<WORD>(reportedLength(*part)), part->type);
}

LRESULT onSimple(HWND hwnd, StatusBar& bar, WPARAM wParam)
{
    const bool on = wParam != 0;
    // Setting the mode it already has causes no repaint. The parts and the simple text are stored
    // apart, so switching back shows the former texts again.
    if (bar.simpleMode != on) {
        bar.simpleMode = on;
        invalidateAll(hwnd);
    }
    return TRUE;
}

LRESULT onGetBorders(LPARAM lParam)
{
    auto* borders = reinterpret_cast<int*>(lParam);
    if (!borders)
        return FALSE;
    // The order is fixed by the message: horizontal border, vertical border, space between parts.
    // The caller's array must hold three ints.
    borders[0] = kBorderX;
    borders[1] = kBorderY;
    borders[2] = kPartSpacing;
    return TRUE;
}

LRESULT onGetRect(HWND hwnd, StatusBar& bar, WPARAM wParam, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    // Both tests are needed: partAt refuses a part that does not exist, and shows refuses one
    // hidden by the current mode. The caller's rectangle is then left untouched.
    if (!rect || !bar.partAt(wParam) || !bar.shows(wParam))
        return FALSE;
    RECT client;
    GetClientRect(hwnd, &client);
    *rect = partRect(bar, wParam, client.right, client.bottom);
    return TRUE;
}

LRESULT dispatch(HWND hwnd, StatusBar& bar, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return onCreate(hwnd, bar, lParam);
    case WM_SIZE:
        return onSize(hwnd, bar);
    case WM_SETFONT:
        return onSetFont(hwnd, bar, wParam, lParam);
    case WM_GETFONT:
        // Gives 0 while the bar uses the system font.
        return bar.font;
    case WM_ERASEBKGND:
        return TRUE; // WM_PAINT fills the background itself
    case WM_PAINT:
        paintStatusBar(hwnd, bar);
        return 0;
    case SB_SETPARTS:
        return onSetParts(hwnd, bar, wParam, lParam);
    case SB_GETPARTS:
        return onGetParts(bar, wParam, lParam);
    case SB_SETTEXT:
        return onSetText(hwnd, bar, wParam, lParam);
    case SB_GETTEXT:
        return onGetText(bar, wParam, lParam);
    case SB_GETTEXTLENGTH:
        return onGetTextLength(bar, wParam);
    case SB_SIMPLE:
        return onSimple(hwnd, bar, wParam);
    case SB_GETBORDERS:
        return onGetBorders(lParam);
    case SB_GETRECT:
        return onGetRect(hwnd, bar, wParam, lParam);
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT statusProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return bars().route(hwnd, msg, wParam, lParam, dispatch);
}

} // namespace

bool registerStatusBarClass(HINSTANCE instance)
{
    // Part edges of -1 and the text's centring depend on the window's size, so a resize repaints
    // all of it. CS_DBLCLKS lets the window receive double-click messages.
    return registerGlobalClass(instance, STATUSCLASSNAME, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, statusProc);
}

void unregisterStatusBarClass(HINSTANCE instance)
{
    UnregisterClass(STATUSCLASSNAME, instance);
    // Drops any states left in the table along with the class.
    bars().clear();
}

} // namespace commctrl

// Makes a status window whose text reaches onCreate as the window name and becomes part 0. The
// zero position and size are replaced there by the fit to the parent. The style is passed on as
// given, so WS_CHILD and WS_VISIBLE are the caller's to include; wID serves as the child window's
// identifier. Returns 0 when hwndParent is not a window.
extern "C" HWND CreateStatusWindow(LONG style, LPCSTR lpszText, HWND hwndParent, UINT wID)
{
    if (!IsWindow(hwndParent))
        return 0;
    return CreateWindow(STATUSCLASSNAME, lpszText, static_cast<DWORD>(style), 0, 0, 0, 0, hwndParent, wID,
                        commctrl::libraryInstance(), nullptr);
}
