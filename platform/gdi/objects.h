// GDI objects behind handles: brushes, pens, fonts and icons, and the registry that owns them.
#pragma once

#include "kernel/handles.h"
#include "win16/gdi.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace win16::gdi {

struct Object {
    virtual ~Object() = default;
    bool stock = false; // made at start-up; DeleteObject leaves it alone
};

struct Brush : Object {
    static constexpr HandleKind kKind = HandleKind::Brush;
    COLORREF color = 0;
    bool hollow = false;
};

struct Pen : Object {
    static constexpr HandleKind kKind = HandleKind::Pen;
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

class RealFont;

struct Font : Object {
    static constexpr HandleKind kKind = HandleKind::Font;
    LOGFONT logfont{};
    std::shared_ptr<RealFont> real; // realised on first use; shared with the font cache
};

struct Icon : Object {
    static constexpr HandleKind kKind = HandleKind::Icon;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, alpha 0 transparent
};

// Enters an object into the handle table; the registry owns it until deleteObject or shutdown.
HANDLE addObject(std::unique_ptr<Object> object, HandleKind kind);

template <typename T>
HANDLE addObject(std::unique_ptr<T> object)
{
    return addObject(std::unique_ptr<Object>(std::move(object)), T::kKind);
}

// The live object of type T behind a handle, or nullptr.
template <typename T>
T* lookup(HANDLE h)
{
    Object* o = handleObject<Object>(h, T::kKind);
    return static_cast<T*>(o);
}

// Frees an object and its handle.
void destroyObject(HANDLE h);
// Frees every object (shutdown).
void destroyAllObjects();

// Stock objects made at start-up; the defaults of a new DC.
void createStockObjects();
HGDIOBJ stockObject(int index);
// Whether the GDI has started (its stock objects exist); nothing draws before that.
bool running();
HBRUSH defaultBrush();
HPEN defaultPen();
HFONT defaultFont();

} // namespace win16::gdi
