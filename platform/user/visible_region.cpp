// The visible parts of a window: what its DCs may draw on.
#include "user/rect_math.h"
#include "user/window.h"
#include "gdi/framebuffer.h"

#include <algorithm>

namespace win16::user {
namespace {

void subtractVisibleWindows(std::vector<RECT>& region, const std::vector<HWND>& windows, std::size_t count)
{
    for (std::size_t i = 0; i < count && i < windows.size(); ++i) {
        const Window* other = windowFromHandle(windows[i]);
        if (other && (other->style & WS_VISIBLE))
            subtract(region, screenWindowRect(*other));
    }
}

// Windows above each level of the window's ancestry cover it; children of a top-level window
// are covered by their siblings only when they ask for it (WS_CLIPSIBLINGS).
void subtractWindowsAbove(std::vector<RECT>& region, const Window& w)
{
    for (const Window* level = &w; level; level = windowFromHandle(level->parent)) {
        if (level->parent && !(level->style & WS_CLIPSIBLINGS))
            continue;
        const auto& siblings = siblingsOf(*level);
        auto pos = std::find(siblings.begin(), siblings.end(), level->handle);
        subtractVisibleWindows(region, siblings, static_cast<std::size_t>(pos - siblings.begin()));
    }
}

} // namespace

std::vector<RECT> visibleRegion(const Window& w, bool clientOnly)
{
    if (!isShown(w))
        return {};
    const auto& fb = gdi::screen();
    RECT base = intersect(clientOnly ? screenClientRect(w) : screenWindowRect(w), RECT{0, 0, fb.width, fb.height});
    for (const Window* p = windowFromHandle(w.parent); p; p = windowFromHandle(p->parent))
        base = intersect(base, screenClientRect(*p));
    if (isEmpty(base))
        return {};
    std::vector<RECT> region{base};
    if (&w == desktop()) {
        subtractVisibleWindows(region, topLevelWindows(), topLevelWindows().size());
        return region;
    }
    subtractWindowsAbove(region, w);
    if (w.style & WS_CLIPCHILDREN)
        subtractVisibleWindows(region, w.children, w.children.size());
    return region;
}

} // namespace win16::user
