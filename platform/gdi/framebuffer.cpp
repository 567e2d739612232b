/*
 * Holds the one framebuffer and a single dirty rectangle, which grows by union as drawing reports
 * damage until takeDirty hands it over and empties it.
 */
#include "gdi/framebuffer.h"

#include "gdi/geometry.h"

namespace win16::gdi {
namespace {

Framebuffer screenBuffer;
RECT dirty{};

} // namespace

Framebuffer& screen()
{
    return screenBuffer;
}

void resizeScreen(int width, int height)
{
    screenBuffer.width = std::max(width, 0);
    screenBuffer.height = std::max(height, 0);
    screenBuffer.pixels.assign(static_cast<std::size_t>(screenBuffer.width) * screenBuffer.height, 0);
    // The contents were just zeroed, so the whole new area counts as changed.
    dirty = screenBounds();
}

void markDirty(const RECT& r)
{
    dirty = unite(dirty, intersect(r, screenBounds()));
}

bool takeDirty(RECT& r)
{
    if (isEmpty(dirty))
        return false;
    r = dirty;
    dirty = RECT{};
    return true;
}

RECT screenBounds()
{
    return RECT{0, 0, screenBuffer.width, screenBuffer.height};
}

} // namespace win16::gdi
