// The menu bar in a window's frame: its height, its drawing, attaching it to windows and
// releasing it when they go.
#include "user/menubar.h"

#include "user/caret.h"
#include "user/clipboard.h"
#include "user/menu.h"
#include "user/menu_layout.h"
#include "user/menu_paint.h"
#include "user/menu_session.h"
#include "user/menu_system.h"
#include "user/rect_math.h"
#include "win16.h"

namespace win16::user {
namespace {

// Whether a live window other than the given one shows the menu.
bool shownElsewhere(HMENU menu, HWND except)
{
    for (HWND h : allWindows()) {
        const Window* other = windowFromHandle(h);
        if (h != except && other && !other->destroying && other->menu == menu)
            return true;
    }
    return false;
}

int highlightedBarItem(HWND hwnd)
{
    const MenuSession* s = activeSession();
    return s && s->owner == hwnd && s->barSelected >= 0 ? s->barSelected : -1;
}

} // namespace

int menuBarHeight(const Window& w, int width)
{
    const Menu* menu = menuFromHandle(w.menu);
    if (!menu)
        return 0;
    const BarLayout layout = layoutBar(*menu, width);
    return menu->items.empty() ? GetSystemMetrics(SM_CYMENU) + 1 : layout.height;
}

void drawMenuBar(HDC windowDC, const Window& w, const RECT& bar)
{
    const Menu* menu = menuFromHandle(w.menu);
    if (!menu || isEmpty(bar))
        return;
    paintBar(windowDC, *menu, bar, layoutBar(*menu, width(bar)), highlightedBarItem(w.handle));
}

// A menu that no other window shows goes with the window; a shared one stays for the other.
void releaseWindowMenus(Window& w)
{
    dropSystemMenu(w.handle);
    const HMENU menu = w.menu;
    w.menu = 0;
    if (!(w.style & WS_CHILD) && menuFromHandle(menu) && !shownElsewhere(menu, w.handle))
        DestroyMenu(menu);
}

void shutdownMenus()
{
    forgetSystemMenus();
    destroyAllMenus();
    resetClipboard();
    resetCaret();
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

BOOL SetMenu(HWND hwnd, HMENU hMenu)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || (w->style & WS_CHILD) || (hMenu && !menuFromHandle(hMenu)))
        return FALSE;
    w->menu = hMenu;
    SetWindowPos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

HMENU GetMenu(HWND hwnd)
{
    const Window* w = windowFromHandle(hwnd);
    if (!w || (w->style & WS_CHILD))
        return 0;
    return menuFromHandle(w->menu) ? w->menu : 0;
}

void DrawMenuBar(HWND hwnd)
{
    Window* w = windowFromHandle(hwnd);
    if (w && menuFromHandle(w->menu) && isShown(*w))
        redrawFrame(*w);
}

} // extern "C"
