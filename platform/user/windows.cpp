// The window objects behind the handles, the Z-order lists and window coordinates.
#include "user/windows.h"

#include "kernel/handles.h"

#include <algorithm>
#include <map>
#include <memory>

namespace win16::user {
namespace {

// Owns the window objects, while the handle table finds them by handle. newWindow enters a window
// in the table, this map and the creation list, and freeWindow removes it from all three. Neither
// touches the Z-order lists, which hold bare handles.
std::map<HWND, std::unique_ptr<Window>>& store()
{
    static std::map<HWND, std::unique_ptr<Window>> windows;
    return windows;
}

std::vector<HWND>& creationOrder()
{
    static std::vector<HWND> order;
    return order;
}

} // namespace

Window* newWindow()
{
    auto w = std::make_unique<Window>();
    // The table gets the raw pointer, which stays valid when ownership moves into the map. Without
    // a handle, the object is freed on return.
    HANDLE h = handleAlloc(HandleKind::Window, w.get());
    if (!h)
        return nullptr;
    w->handle = h;
    Window* raw = w.get();
    store()[h] = std::move(w);
    creationOrder().push_back(h);
    return raw;
}

void freeWindow(HWND hwnd)
{
    // The handle goes first, while the object still exists, so the table isn't left with a
    // dangling pointer.
    handleFree(hwnd);
    std::erase(creationOrder(), hwnd);
    store().erase(hwnd);
}

Window* windowFromHandle(HWND hwnd)
{
    return handleObject<Window>(hwnd, HandleKind::Window);
}

std::vector<HWND> allWindows()
{
    // Returns a copy, so a caller may create or destroy windows while going through it.
    return creationOrder();
}

std::vector<HWND>& topLevelWindows()
{
    static std::vector<HWND> windows;
    return windows;
}

std::vector<HWND>& siblingsOf(const Window& w)
{
    Window* parent = windowFromHandle(w.parent);
    return parent ? parent->children : topLevelWindows();
}

bool isShown(const Window& w)
{
    for (const Window* p = &w; p; p = windowFromHandle(p->parent)) {
        if (!(p->style & WS_VISIBLE))
            return false;
    }
    return true;
}

RECT screenWindowRect(const Window& w)
{
    const Window* parent = windowFromHandle(w.parent);
    if (!parent)
        return w.rect;
    // Calls screenClientRect, which calls back here, up to the top-level window. A child at left
    // 10 in a client area at screen left 100 lands at 110.
    RECT pc = screenClientRect(*parent);
    return RECT{w.rect.left + pc.left, w.rect.top + pc.top, w.rect.right + pc.left, w.rect.bottom + pc.top};
}

RECT screenClientRect(const Window& w)
{
    RECT wr = screenWindowRect(w);
    return RECT{wr.left + w.client.left, wr.top + w.client.top, wr.left + w.client.right,
                wr.top + w.client.bottom};
}

} // namespace win16::user
