// The layer's clipboard: one set of global memory blocks by format, owned by the clipboard.
#include "user/clipboard.h"

#include "kernel/handles.h"
#include "user/window.h"
#include "win16.h"

#include <map>

namespace win16::user {
namespace {

// Holds at most one global memory block for each format. A program opens the clipboard, empties it
// to become the owner, sets its data and closes it; emptying, setting and getting data fail while
// it is closed, but the format and owner queries work at any time.
struct Clipboard {
    bool open = false;
    HWND openedBy = 0;
    HWND owner = 0;
    std::map<UINT, HANDLE> data;
};

Clipboard board;

// Blocks freed behind the clipboard's back (a shut-down of the layer) are forgotten.
void dropStaleData()
{
    std::erase_if(board.data, [](const auto& entry) { return handleKind(entry.second) != HandleKind::Global; });
}

void freeData()
{
    // Stale handles go first, so that GlobalFree is called only on handles that are still global
    // blocks.
    dropStaleData();
    for (const auto& [format, h] : board.data)
        GlobalFree(h);
    board.data.clear();
}

} // namespace

void resetClipboard()
{
    board = Clipboard{};
}

} // namespace win16::user

using win16::user::board;

extern "C" {

BOOL OpenClipboard(HWND hwnd)
{
    // A second open fails until CloseClipboard, even from the same window. A null window is
    // accepted.
    if (board.open || (hwnd && !win16::user::windowFromHandle(hwnd)))
        return FALSE;
    board.open = true;
    board.openedBy = hwnd;
    return TRUE;
}

BOOL CloseClipboard()
{
    if (!board.open)
        return FALSE;
    board.open = false;
    board.openedBy = 0;
    return TRUE;
}

BOOL EmptyClipboard()
{
    if (!board.open)
        return FALSE;
    win16::user::freeData();
    // Ownership changes only here; after OpenClipboard(0) the owner becomes 0.
    board.owner = board.openedBy;
    return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem)
{
    if (!board.open || uFormat == 0 || win16::handleKind(hMem) != win16::HandleKind::Global)
        return 0;
    auto it = board.data.find(uFormat);
    // Setting the same handle again must not free the block that is about to be stored.
    if (it != board.data.end() && it->second != hMem && win16::handleKind(it->second) == win16::HandleKind::Global)
        GlobalFree(it->second);
    board.data[uFormat] = hMem;
    return hMem;
}

HANDLE GetClipboardData(UINT uFormat)
{
    if (!board.open)
        return 0;
    win16::user::dropStaleData();
    auto it = board.data.find(uFormat);
    return it == board.data.end() ? 0 : it->second;
}

BOOL IsClipboardFormatAvailable(UINT uFormat)
{
    win16::user::dropStaleData();
    return board.data.contains(uFormat) ? TRUE : FALSE;
}

HWND GetClipboardOwner()
{
    return win16::user::windowFromHandle(board.owner) ? board.owner : 0;
}

} // extern "C"
