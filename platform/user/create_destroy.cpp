// CreateWindow and DestroyWindow.
#include "gdi/windowdc.h"
#include "user/classes.h"
#include "user/geometry.h"
#include "user/menubar.h"
#include "user/rect_math.h"
#include "user/task.h"
#include "user/windows.h"
#include "win16.h"

#include <functional>

namespace win16::user {
namespace {

constexpr int kCascadeStep = 24;
int cascadeIndex = 0;

// Position and size of a new top-level window given CW_USEDEFAULT.
RECT defaultRect(int x, int y, int cx, int cy)
{
    int screenW = GetSystemMetrics(SM_CXSCREEN);
    int screenH = GetSystemMetrics(SM_CYSCREEN);
    if (x == CW_USEDEFAULT) {
        int step = kCascadeStep * (cascadeIndex++ % 8);
        x = step;
        y = step;
    }
    if (cx == CW_USEDEFAULT) {
        cx = screenW * 3 / 4;
        cy = screenH * 3 / 4;
    }
    return placedRect(x, y, cx, cy);
}

// Overlapped windows always have a caption and clip their siblings.
DWORD effectiveStyle(DWORD style)
{
    if (!(style & (WS_CHILD | WS_POPUP)))
        style |= WS_CAPTION | WS_CLIPSIBLINGS;
    return style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
}

// The showing command that a new window's style asks for.
int initialShow(DWORD style)
{
    if (style & WS_MINIMIZE)
        return SW_SHOWMINIMIZED;
    if (style & WS_MAXIMIZE)
        return SW_SHOWMAXIMIZED;
    return SW_SHOW;
}

Window* resolveParent(HWND hWndParent, DWORD style)
{
    Window* parent = windowFromHandle(hWndParent);
    if (parent == desktop())
        return nullptr;
    return (style & WS_CHILD) ? parent : nullptr;
}

// The messages that make a new window, in order; a window may destroy itself in any of them.
// False when the window refused (WM_NCCREATE 0, WM_CREATE -1) or went away; a refused window
// is destroyed.
bool sendCreation(Window& w, const CREATESTRUCT& cs)
{
    const HWND hwnd = w.handle;
    const auto param = reinterpret_cast<LPARAM>(&cs);
    const std::function<bool()> steps[] = {
        [&] { return SendMessage(hwnd, WM_NCCREATE, 0, param) != 0; },
        [&] { recalcClient(w); return true; },
        [&] { return SendMessage(hwnd, WM_CREATE, 0, param) != -1; },
        [&] { sendSize(w); return true; },
        [&] { sendMove(w); return true; },
    };
    for (const auto& step : steps) {
        const bool accepted = step();
        if (!windowFromHandle(hwnd))
            return false;
        if (!accepted) {
            DestroyWindow(hwnd);
            return false;
        }
    }
    return true;
}

void destroyOwnedWindows(HWND owner)
{
    for (HWND h : allWindows()) {
        Window* w = windowFromHandle(h);
        if (w && w->owner == owner)
            DestroyWindow(h);
    }
}

void destroyChildren(Window& w)
{
    std::vector<HWND> children = w.children;
    for (HWND child : children)
        DestroyWindow(child);
}

void unlink(Window& w)
{
    std::erase(siblingsOf(w), w.handle);
}

} // namespace

void resetDefaultPlacement()
{
    cascadeIndex = 0;
}

Window* topLevelOf(Window* w)
{
    while (w && w->parent)
        w = windowFromHandle(w->parent);
    return w;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND CreateWindowEx(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, void* lpParam)
{
    WindowClass* cls = findClass(lpClassName, hInstance);
    if (!cls)
        return 0;
    Window* parent = resolveParent(hWndParent, dwStyle);
    if ((dwStyle & WS_CHILD) && !parent)
        return 0;
    Window* w = newWindow();
    if (!w)
        return 0;
    HWND hwnd = w->handle;
    w->cls = cls;
    w->proc = cls->proc;
    w->style = effectiveStyle(dwStyle);
    w->exStyle = dwExStyle;
    w->instance = hInstance;
    w->task = currentTask();
    w->extra.assign(static_cast<std::size_t>(cls->cbWndExtra), 0);
    if (parent) {
        w->parent = parent->handle;
        w->id = hMenu;
        auto cw = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
        w->rect = placedRect(cw(x), cw(y), cw(nWidth), cw(nHeight));
    } else {
        Window* owner = topLevelOf(windowFromHandle(hWndParent));
        w->owner = owner && owner != desktop() ? owner->handle : 0;
        w->menu = hMenu;
        w->rect = defaultRect(x, y, nWidth, nHeight);
    }
    w->restoreRect = w->rect;
    // Child windows join their siblings at the bottom, so that the Z order of a parent's
    // children is their creation order (the tab order of a dialog); top-level windows go on top.
    siblingsOf(*w).push_back(hwnd);
    if (!w->parent)
        raiseInSiblings(*w);

    CREATESTRUCT cs{lpParam, hInstance, hMenu, hWndParent, nHeight, nWidth, y, x,
                    static_cast<LONG>(dwStyle), lpWindowName, lpClassName, dwExStyle};
    if (!sendCreation(*w, cs))
        return 0;
    if (dwStyle & WS_VISIBLE)
        ShowWindow(hwnd, initialShow(dwStyle));
    return IsWindow(hwnd) ? hwnd : 0;
}

HWND CreateWindow(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y, int nWidth, int nHeight,
                  HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, void* lpParam)
{
    return CreateWindowEx(0, lpClassName, lpWindowName, dwStyle, x, y, nWidth, nHeight, hWndParent, hMenu,
                          hInstance, lpParam);
}

BOOL DestroyWindow(HWND hwnd)
{
    Window* w = windowFromHandle(hwnd);
    if (!w || w == desktop())
        return FALSE;
    if (w->destroying)
        return TRUE;
    w->destroying = true;
    // Owned popups go first, so that hiding this window hands activation to a window that stays.
    destroyOwnedWindows(hwnd);
    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    destroyChildren(*w);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    forgetWindow(hwnd);
    win16::gdi::forgetWindowDCs(hwnd);
    releaseWindowMenus(*w);
    unlink(*w);
    freeWindow(hwnd);
    return TRUE;
}

} // extern "C"
