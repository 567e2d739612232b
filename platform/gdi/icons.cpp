/*
 * Keeps icon images by module and number and turns them into icon objects on demand.
 * Win16AddIconResource stores a copy of the pixels, LoadIcon finds the entry and wraps it in an
 * Icon, and DrawIcon blends that icon through a DC's clip. System icons share the map under module
 * 0 and are drawn at their first load.
 */
#include "gdi/icons.h"

#include "gdi/dc.h"
#include "gdi/geometry.h"
#include "gdi/raster.h"
#include "gdi/sysicons.h"
#include "win16host.h"
#include "win16/user.h"

#include <map>
#include <utility>

namespace win16::gdi {
namespace {

// Largest side of an icon resource.
constexpr int kMaxIconSide = 256;

struct Resource {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    HICON loaded = 0; // the icon LoadIcon made of it, shared by later loads
};

// Resources by module and number; the system's icons under module 0.
std::map<std::pair<HINSTANCE, WORD>, Resource> resources;

HICON loadResource(Resource& r)
{
    // The remembered handle is looked up again because its object may have been destroyed since; a
    // new icon is then made.
    if (lookup<Icon>(r.loaded) != nullptr)
        return r.loaded;
    auto icon = std::make_unique<Icon>();
    icon->stock = true;
    icon->width = r.width;
    icon->height = r.height;
    icon->pixels = r.pixels;
    r.loaded = addObject(std::move(icon));
    return r.loaded;
}

} // namespace

void dropIconResources()
{
    resources.clear();
}

} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

BOOL Win16AddIconResource(HINSTANCE hInstance, WORD wId, int w, int h, const DWORD* pixels)
{
    if (hInstance == 0 || pixels == nullptr || w <= 0 || h <= 0 || w > kMaxIconSide || h > kMaxIconSide)
        return FALSE;
    Resource r;
    r.width = w;
    r.height = h;
    r.pixels.assign(pixels, pixels + static_cast<std::size_t>(w) * h);
    // Replacing an entry also resets its loaded handle, so the next LoadIcon makes a new icon
    // while earlier ones keep their own pixels.
    resources[{hInstance, wId}] = std::move(r);
    return TRUE;
}

// Icons are found by number only (MAKEINTRESOURCE); a null instance gives the system's icons.
HICON LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName)
{
    const auto value = reinterpret_cast<std::uintptr_t>(lpIconName);
    // MAKEINTRESOURCE puts the number in the low 16 bits of the pointer; a larger value is a real
    // string address.
    if (value == 0 || value > 0xFFFF || !running())
        return 0;
    const auto key = std::make_pair(hInstance, static_cast<WORD>(value));
    auto it = resources.find(key);
    if (it == resources.end() && hInstance == 0) {
        std::vector<std::uint32_t> pixels = drawSystemIcon(key.second);
        if (pixels.empty())
            return 0;
        it = resources.emplace(key, Resource{kIconSize, kIconSize, std::move(pixels), 0}).first;
    }
    return it == resources.end() ? 0 : loadResource(it->second);
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON hIcon)
{
    const DC* dc = dcFromHandle(hdc);
    const Icon* icon = lookup<Icon>(hIcon);
    if (dc == nullptr || icon == nullptr)
        return FALSE;
    raster::blendImage(dc->clipRects, coord(x) + dc->origin.x, coord(y) + dc->origin.y, icon->width, icon->height,
                       icon->pixels.data());
    return TRUE;
}

} // extern "C"
