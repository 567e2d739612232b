// Parents, owners, children and Z order; finding windows by point, id, class and title.
#include "user/geometry.h"
#include "user/names.h"
#include "user/rect_math.h"
#include "win16.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace win16::user {
namespace {

// Answers questions about the window tree and changes it in SetParent. Top-level windows and the
// children of each window stand in lists ordered from top to bottom, so the first match in a
// search is the uppermost one. The desktop has a window of its own, but its children are the
// top-level list, and a top-level window stores 0 as its parent. The dialog item calls all find
// their control through GetDlgItem and then act on it as on any window.
bool matchesName(LPCSTR want, const std::string& have)
{
    return !want || strcasecmp(nameOrAtom(want).c_str(), have.c_str()) == 0;
}

HWND siblingAt(const std::vector<HWND>& list, HWND hwnd, int step)
{
    auto it = std::find(list.begin(), list.end(), hwnd);
    // Neither a missing window nor a step past either end wraps around; both give 0.
    if (it == list.end())
        return 0;
    auto index = (it - list.begin()) + step;
    return index >= 0 && index < static_cast<std::ptrdiff_t>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

// The topmost visible window under a screen point among a list, descending into children.
HWND windowAt(const std::vector<HWND>& list, POINT pt)
{
    for (HWND h : list) {
        const Window* w = windowFromHandle(h);
        if (!(w->style & WS_VISIBLE) || !inside(screenWindowRect(*w), pt.x, pt.y))
            continue;
        // Children are searched only inside the client area, so a point on the frame belongs to
        // the window itself, as does any point on a minimized one.
        if (inside(screenClientRect(*w), pt.x, pt.y) && !(w->style & WS_MINIMIZE))
            if (HWND child = windowAt(w->children, pt))
                return child;
        return h;
    }
    return 0;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND GetParent(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    // A top-level window has no parent and reports its owner, or 0 without one.
    return w->parent ? w->parent : w->owner;
}

HWND SetParent(HWND hwndChild, HWND hwndNewParent)
{
    Window* w = windowFromHandle(hwndChild);
    Window* parent = hwndNewParent ? windowFromHandle(hwndNewParent) : nullptr;
    if (!w || w == desktop() || (hwndNewParent && !parent))
        return 0;
    // The desktop and 0 both mean top level, which is stored as no parent.
    if (parent == desktop())
        parent = nullptr;
    // Refuses to put a window under itself or a descendant; the parent chain would become a loop
    // and walks up it would never end.
    for (Window* p = parent; p; p = windowFromHandle(p->parent))
        if (p == w)
            return 0;
    HWND old = w->parent ? w->parent : GetDesktopWindow();
    const bool shown = isShown(*w);
    if (shown)
        invalidateScreenArea(screenWindowRect(*w));
    // Must come before the parent changes, because siblingsOf picks the list by the current
    // parent.
    std::erase(siblingsOf(*w), hwndChild);
    w->parent = parent ? parent->handle : 0;
    // A child window has no owner.
    if (parent)
        w->owner = 0;
    siblingsOf(*w).push_back(hwndChild);
    raiseInSiblings(*w);
    if (isShown(*w))
        invalidateScreenArea(screenWindowRect(*w));
    return old;
}

BOOL IsChild(HWND hwndParent, HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || !windowFromHandle(hwndParent))
        return FALSE;
    // Starts at the parent, so a window is not its own child, while grandchildren and deeper ones
    // count.
    for (const Window* p = windowFromHandle(w->parent); p; p = windowFromHandle(p->parent))
        if (p->handle == hwndParent)
            return TRUE;
    return FALSE;
}

BOOL IsWindow(HWND hwnd)
{
    return windowFromHandle(hwnd) ? TRUE : FALSE;
}

HWND GetWindow(HWND hwnd, UINT uCmd)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    if (uCmd == GW_CHILD) {
        // Top-level windows are not in the desktop's own children list.
        const auto& children = w == desktop() ? topLevelWindows() : w->children;
        return children.empty() ? 0 : children.front();
    }
    if (uCmd == GW_OWNER)
        return w->owner;
    if (w == desktop())
        return 0;
    const auto& list = siblingsOf(*w);
    switch (uCmd) {
    case GW_HWNDFIRST:
        return list.front();
    case GW_HWNDLAST:
        return list.back();
    case GW_HWNDNEXT:
        return siblingAt(list, hwnd, 1);
    case GW_HWNDPREV:
        return siblingAt(list, hwnd, -1);
    default:
        return 0;
    }
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    const Window* w = windowFromHandle(hDlg);
    if (!w)
        return 0;
    // Only direct children are searched, and of several with the same id the uppermost wins. The
    // id is compared as 16 bits, so -1 finds 65535.
    for (HWND child : w->children)
        if (windowFromHandle(child)->id == static_cast<WORD>(nIDDlgItem))
            return child;
    return 0;
}

int GetDlgCtrlID(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    return w && w->parent ? w->id : 0;
}

HWND ChildWindowFromPoint(HWND hwndParent, POINT pt)
{
    const Window* w = windowFromHandle(hwndParent);
    if (!w)
        return 0;
    const auto& children = w == desktop() ? topLevelWindows() : w->children;
    RECT client{0, 0, width(w->client), height(w->client)};
    // A point outside the client area gives 0, while one inside that hits no child gives the
    // parent.
    if (!inside(client, pt.x, pt.y))
        return 0;
    POINT screen = pt;
    // The children's rectangles are compared in screen coordinates, but the point arrives in
    // client coordinates.
    ClientToScreen(hwndParent, &screen);
    for (HWND h : children) {
        const Window* child = windowFromHandle(h);
        if ((child->style & WS_VISIBLE) && inside(screenWindowRect(*child), screen.x, screen.y))
            return h;
    }
    return hwndParent;
}

HWND WindowFromPoint(POINT pt)
{
    HWND h = windowAt(topLevelWindows(), pt);
    return h ? h : GetDesktopWindow();
}

HWND GetDesktopWindow()
{
    const Window* d = desktop();
    return d ? d->handle : 0;
}

HWND FindWindow(LPCSTR lpClassName, LPCSTR lpWindowName)
{
    for (HWND h : topLevelWindows()) {
        const Window* w = windowFromHandle(h);
        // The class name ignores case, the title must match exactly, and a null argument matches
        // anything.
        if (matchesName(lpClassName, w->cls->name) && (!lpWindowName || w->text == nameOrAtom(lpWindowName)))
            return h;
    }
    return 0;
}

LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    // A result of 0 can mean a missing control as well as the control's own answer.
    return item ? SendMessage(item, msg, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCSTR lpString)
{
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    return item ? SetWindowText(item, lpString) : FALSE;
}

UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPSTR lpString, int nMaxCount)
{
    HWND item = GetDlgItem(hDlg, nIDDlgItem);
    if (!item) {
        // Leaves an empty string for a missing control, so the caller doesn't read stale text; a
        // buffer of length 0 is not touched.
        if (lpString && nMaxCount > 0)
            *lpString = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, lpString, nMaxCount));
}

} // extern "C"
