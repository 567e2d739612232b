// The one handle table for every kind of object of the layer: 16-bit values, tagged by kind.
#pragma once

#include "win16/types.h"

namespace win16 {

enum class HandleKind : std::uint8_t {
    Free,
    Window,
    Menu,
    Font,
    Brush,
    Pen,
    DC,
    Global,
    Module,
    Icon,
    Task,
    Cursor,
};

// Lowest handle value ever handed out: the stock-object numbers and small constants stay invalid.
constexpr HANDLE kFirstHandle = 0x0040;

// Enters an object; returns its new handle, or 0 when the table is full.
HANDLE handleAlloc(HandleKind kind, void* object);
// The object behind a handle of the given kind, or nullptr for a stale or wrong-kind handle.
void* handleGet(HANDLE h, HandleKind kind);
// The kind of a live handle (Free for 0, stale and unknown values).
HandleKind handleKind(HANDLE h);
// Releases a handle; its value is not reused until the rest of the table has been used.
void handleFree(HANDLE h);

template <typename T>
T* handleObject(HANDLE h, HandleKind kind)
{
    return static_cast<T*>(handleGet(h, kind));
}

} // namespace win16
