// Mouse cursors: the system's standard cursors by their IDC_ numbers. The layer keeps which
// one is set; the host shows its own pointer.
#include "user/input.h"

#include "kernel/handles.h"

#include <cstdint>
#include <map>
#include <memory>

namespace win16::user {
namespace {

struct Cursor {
    WORD id;
    HCURSOR handle;
};

// The standard cursors' numbers: IDC_ARROW to the sizing cursors.
constexpr std::uintptr_t kFirstSystemCursor = 32512;
constexpr std::uintptr_t kLastSystemCursor = 32650;

std::map<WORD, std::unique_ptr<Cursor>>& loadedCursors()
{
    static std::map<WORD, std::unique_ptr<Cursor>> cursors;
    return cursors;
}

HCURSOR currentCursor = 0;

} // namespace

void resetCursors()
{
    for (const auto& [id, cursor] : loadedCursors())
        handleFree(cursor->handle);
    loadedCursors().clear();
    currentCursor = 0;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName)
{
    const auto id = reinterpret_cast<std::uintptr_t>(lpCursorName);
    if (hInstance != 0 || id < kFirstSystemCursor || id > kLastSystemCursor)
        return 0;
    const auto key = static_cast<WORD>(id);
    auto found = loadedCursors().find(key);
    if (found != loadedCursors().end())
        return found->second->handle;
    auto cursor = std::make_unique<Cursor>(Cursor{key, 0});
    cursor->handle = win16::handleAlloc(win16::HandleKind::Cursor, cursor.get());
    if (!cursor->handle)
        return 0;
    const HCURSOR handle = cursor->handle;
    loadedCursors()[key] = std::move(cursor);
    return handle;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    HCURSOR previous = currentCursor;
    if (!hCursor || win16::handleKind(hCursor) == win16::HandleKind::Cursor)
        currentCursor = hCursor;
    return previous;
}

} // extern "C"
