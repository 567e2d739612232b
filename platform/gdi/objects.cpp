/*
 * Owns the GDI objects: registry maps each handle to its object, while the handle table gets only
 * a raw pointer to the same one. addObject enters both, and destroyObject and destroyAllObjects
 * withdraw both together. createStockObjects fills the stock table at start-up; stockObject and
 * the default getters read it, and its white brush doubles as the sign that the GDI is running.
 */
#include "gdi/objects.h"

#include <array>
#include <cstring>
#include <map>

namespace win16::gdi {
namespace {

std::map<HANDLE, std::unique_ptr<Object>> registry;
// Indexed by stock object number; SYSTEM_FIXED_FONT is the highest one filled, and a number with
// no object stays 0.
std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> stock{};

HANDLE stockBrush(COLORREF color, bool hollow)
{
    auto b = std::make_unique<Brush>();
    b->stock = true;
    b->color = color;
    b->hollow = hollow;
    return addObject(std::move(b));
}

HANDLE stockPen(int style, COLORREF color)
{
    auto p = std::make_unique<Pen>();
    p->stock = true;
    p->style = style;
    p->color = color;
    return addObject(std::move(p));
}

HANDLE stockFont(const char* face, SHORT height, SHORT weight, BYTE pitchAndFamily)
{
    auto f = std::make_unique<Font>();
    f->stock = true;
    f->logfont.lfHeight = height;
    f->logfont.lfWeight = weight;
    f->logfont.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(f->logfont.lfFaceName, face, LF_FACESIZE - 1);
    return addObject(std::move(f));
}

} // namespace

HANDLE addObject(std::unique_ptr<Object> object, HandleKind kind)
{
    HANDLE h = handleAlloc(kind, object.get());
    // When no handle is given, the object is not registered and dies with the parameter, and the
    // caller gets 0.
    if (h != 0)
        registry.emplace(h, std::move(object));
    return h;
}

void destroyObject(HANDLE h)
{
    auto it = registry.find(h);
    if (it == registry.end())
        return;
    // The handle goes first, so it never points at a destroyed object.
    handleFree(h);
    registry.erase(it);
}

void destroyAllObjects()
{
    for (auto& [h, object] : registry)
        handleFree(h);
    registry.clear();
    // Clearing the table makes running() false and stops the default getters from giving out dead
    // handles.
    stock.fill(0);
}

// Cell heights and weights of the classic VGA stock fonts.
void createStockObjects()
{
    stock[WHITE_BRUSH] = stockBrush(RGB(255, 255, 255), false);
    stock[LTGRAY_BRUSH] = stockBrush(RGB(192, 192, 192), false);
    stock[GRAY_BRUSH] = stockBrush(RGB(128, 128, 128), false);
    stock[DKGRAY_BRUSH] = stockBrush(RGB(64, 64, 64), false);
    stock[BLACK_BRUSH] = stockBrush(RGB(0, 0, 0), false);
    stock[NULL_BRUSH] = stockBrush(0, true);
    stock[WHITE_PEN] = stockPen(PS_SOLID, RGB(255, 255, 255));
    stock[BLACK_PEN] = stockPen(PS_SOLID, RGB(0, 0, 0));
    stock[NULL_PEN] = stockPen(PS_NULL, 0);
    stock[OEM_FIXED_FONT] = stockFont("terminal", 12, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    stock[ANSI_FIXED_FONT] = stockFont("courier", 13, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    stock[ANSI_VAR_FONT] = stockFont("ms sans serif", 13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    stock[SYSTEM_FONT] = stockFont("system", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    stock[DEVICE_DEFAULT_FONT] = stockFont("system", 16, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    stock[SYSTEM_FIXED_FONT] = stockFont("fixedsys", 15, FW_NORMAL, FIXED_PITCH | FF_MODERN);
}

HGDIOBJ stockObject(int index)
{
    // Both bounds are tested before the cast below, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= static_cast<int>(stock.size()))
        return 0;
    return stock[static_cast<std::size_t>(index)];
}

bool running()
{
    return stock[WHITE_BRUSH] != 0;
}

HBRUSH defaultBrush()
{
    return stock[WHITE_BRUSH];
}

HPEN defaultPen()
{
    return stock[BLACK_PEN];
}

HFONT defaultFont()
{
    return stock[SYSTEM_FONT];
}

} // namespace win16::gdi
