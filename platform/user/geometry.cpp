// Window rectangles, coordinate conversion, SetWindowPos and MoveWindow.
#include "user/geometry.h"
#include "user/rect_math.h"
#include "user/task.h"
#include "win16.h"

#include <algorithm>

namespace win16::user {
namespace {

// Holds window placement together: SetWindowPos changes the rectangle, Z order and visibility,
// then has the client area recomputed, repaints, sends WM_SIZE and WM_MOVE, and last settles
// activation. A window's client rectangle is stored relative to its own top left corner, so a
// plain move leaves it unchanged. Sibling lists run from top to bottom. Messages sent on the way
// may destroy the window, which is why the handle is checked again after them. This flag keeps a
// SetWindowPos made during activation from starting another one.
bool activating = false;

bool isTopmost(HWND h)
{
    const Window* w = windowFromHandle(h);
    return w && (w->exStyle & WS_EX_TOPMOST);
}

void placeAfter(Window& w, HWND after)
{
    auto& list = siblingsOf(w);
    // Taken out before the search, so that the position found is right for the shortened list: A
    // placed after C in A, B, C gives B, C, A.
    std::erase(list, w.handle);
    if (after == HWND_BOTTOM) {
        list.push_back(w.handle);
        return;
    }
    auto it = std::find(list.begin(), list.end(), after);
    // An insert-after handle that is not among the siblings counts as HWND_TOP.
    if (after == HWND_TOP || it == list.end()) {
        list.push_back(w.handle);
        raiseInSiblings(w);
        return;
    }
    list.insert(it + 1, w.handle);
}

void activate(Window& w)
{
    // Child windows are never activated from here.
    if (activating || w.parent || GetActiveWindow() == w.handle)
        return;
    activating = true;
    SetActiveWindow(w.handle);
    activating = false;
}

// Popups owned by a top-level window stay above it, in their own order.
void raiseOwnedWindows(const Window& owner)
{
    auto& list = topLevelWindows();
    // Collected first, since erasing during the walk would break it. With owner O, the list X, O,
    // P, Q becomes X, P, Q, O.
    std::vector<HWND> owned;
    for (HWND h : list)
        if (windowFromHandle(h)->owner == owner.handle)
            owned.push_back(h);
    for (HWND h : owned)
        std::erase(list, h);
    list.insert(std::find(list.begin(), list.end(), owner.handle), owned.begin(), owned.end());
    // The popups may own windows in turn, and these must rise above them.
    for (HWND h : owned)
        raiseOwnedWindows(*windowFromHandle(h));
}

} // namespace

void raiseInSiblings(Window& w)
{
    auto& list = siblingsOf(w);
    std::erase(list, w.handle);
    auto pos = list.begin();
    // A topmost window goes to the very front, any other in front of the first sibling that is not
    // topmost: raising B in T, A, B, with T topmost, gives T, B, A.
    if (!(w.exStyle & WS_EX_TOPMOST))
        pos = std::find_if(list.begin(), list.end(), [](HWND h) { return !isTopmost(h); });
    list.insert(pos, w.handle);
    if (!w.parent)
        raiseOwnedWindows(w);
}

void recalcClient(Window& w)
{
    const HWND hwnd = w.handle;
    RECT r = w.rect;
    SendMessage(hwnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&r));
    if (!windowFromHandle(hwnd))
        return;
    // A frame larger than the window would give a negative size; the client area becomes empty
    // instead.
    r.right = std::max(r.left, r.right);
    r.bottom = std::max(r.top, r.bottom);
    // Stored relative to the window: with the window's left at 100 and the answer's at 104,
    // client.left is 4.
    w.client = offset(r, -w.rect.left, -w.rect.top);
}

void sendSize(Window& w)
{
    WPARAM kind = (w.style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w.style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    SendMessage(w.handle, WM_SIZE, kind,
                MAKELPARAM(static_cast<WORD>(width(w.client)), static_cast<WORD>(height(w.client))));
}

void sendMove(Window& w)
{
    SendMessage(w.handle, WM_MOVE, 0,
                MAKELPARAM(static_cast<WORD>(w.rect.left + w.client.left), static_cast<WORD>(w.rect.top + w.client.top)));
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void GetClientRect(HWND hwnd, RECT* lpRect)
{
    const Window* w = windowFromHandle(hwnd);
    if (!lpRect)
        return;
    *lpRect = w ? RECT{0, 0, width(w->client), height(w->client)} : RECT{};
}

void GetWindowRect(HWND hwnd, RECT* lpRect)
{
    const Window* w = windowFromHandle(hwnd);
    if (!lpRect)
        return;
    *lpRect = w ? screenWindowRect(*w) : RECT{};
}

void ClientToScreen(HWND hwnd, POINT* lpPoint)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || !lpPoint)
        return;
    RECT c = screenClientRect(*w);
    lpPoint->x += c.left;
    lpPoint->y += c.top;
}

void ScreenToClient(HWND hwnd, POINT* lpPoint)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || !lpPoint)
        return;
    RECT c = screenClientRect(*w);
    lpPoint->x -= c.left;
    lpPoint->y -= c.top;
}

BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || w == desktop())
        return FALSE;
    // The old state is saved before anything changes; the repaint and the messages below depend on
    // comparing with it.
    const bool wasShown = isShown(*w);
    const RECT oldScreen = screenWindowRect(*w);
    const RECT oldRect = w->rect;
    const RECT oldClient = w->client;
    const DWORD oldStyle = w->style;

    const RECT r = placedRect((uFlags & SWP_NOMOVE) ? w->rect.left : x, (uFlags & SWP_NOMOVE) ? w->rect.top : y,
                              (uFlags & SWP_NOSIZE) ? width(w->rect) : cx, (uFlags & SWP_NOSIZE) ? height(w->rect) : cy);
    w->rect = r;
    bool restacked = false;
    if (!(uFlags & SWP_NOZORDER)) {
        // A copy, because placeAfter changes the list itself.
        const std::vector<HWND> oldOrder = siblingsOf(*w);
        placeAfter(*w, hwndInsertAfter);
        restacked = oldOrder != siblingsOf(*w);
    }
    if (uFlags & SWP_SHOWWINDOW)
        w->style |= WS_VISIBLE;
    if (uFlags & SWP_HIDEWINDOW)
        w->style &= ~WS_VISIBLE;

    const bool sized = width(r) != width(oldRect) || height(r) != height(oldRect);
    if (sized || (uFlags & SWP_FRAMECHANGED))
        recalcClient(*w);
    // The window procedure may have destroyed the window during WM_NCCALCSIZE, and w would then
    // dangle.
    if (!windowFromHandle(hwnd))
        return FALSE;

    const bool shown = isShown(*w);
    if (!(uFlags & SWP_NOREDRAW)) {
        const bool changed = !EqualRect(&oldRect, &w->rect) || !EqualRect(&oldClient, &w->client) ||
                             oldStyle != w->style || restacked || (uFlags & SWP_FRAMECHANGED);
        // The old area needs a repaint for what the window uncovers, the new area for the window
        // itself.
        if (wasShown && changed)
            invalidateScreenArea(oldScreen);
        if (shown && changed)
            invalidateScreenArea(screenWindowRect(*w));
    }

    // Compares client sizes, not window sizes, since a frame change alone can alter the client
    // area.
    if (width(w->client) != width(oldClient) || height(w->client) != height(oldClient))
        sendSize(*w);
    if (!windowFromHandle(hwnd))
        return TRUE;
    // Tests the client origin: going from rect.left 10 with client.left 4 to 14 with 0 leaves it
    // at 14 and sends no WM_MOVE.
    if (w->rect.left + w->client.left != oldRect.left + oldClient.left ||
        w->rect.top + w->client.top != oldRect.top + oldClient.top)
        sendMove(*w);
    if (!windowFromHandle(hwnd))
        return TRUE;

    // Hiding the active window passes activation on; otherwise a visible window is activated only
    // when it was shown or its Z order was open to change.
    if (wasShown && !shown && GetActiveWindow() == hwnd)
        activateSuccessor(hwnd);
    else if (shown && !(uFlags & SWP_NOACTIVATE) && (!(uFlags & SWP_NOZORDER) || (uFlags & SWP_SHOWWINDOW)))
        activate(*w);
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    // SWP_NOZORDER makes the insert-after argument of 0 below meaningless.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(hwnd, 0, x, y, nWidth, nHeight, flags);
}

} // extern "C"
