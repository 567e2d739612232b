// Global memory blocks: handles to byte blocks with a lock count. Blocks never move here, so
// a moveable block's address is stable, but callers still lock it to reach the bytes.
#include "kernel/global_memory.h"

#include "kernel/handles.h"
#include "win16/kernel.h"

#include <cstring>
#include <memory>
#include <vector>

namespace win16::kernel {
namespace {

struct Block {
    std::unique_ptr<std::byte[]> bytes;
    DWORD size = 0;
    UINT flags = 0;
    int locks = 0;
};

// Largest block handed out: well beyond what a 16-bit program asks for, small enough that a
// random size from a caller cannot exhaust the host.
constexpr DWORD kMaxBlock = 16u * 1024u * 1024u;

std::vector<HGLOBAL>& liveBlocks()
{
    static std::vector<HGLOBAL> blocks;
    return blocks;
}

Block* blockOf(HGLOBAL h)
{
    return handleObject<Block>(h, HandleKind::Global);
}

} // namespace

void freeAllGlobalMemory()
{
    for (HGLOBAL h : liveBlocks()) {
        delete blockOf(h);
        handleFree(h);
    }
    liveBlocks().clear();
}

} // namespace win16::kernel

using win16::kernel::Block;
using win16::kernel::blockOf;

extern "C" {

HGLOBAL GlobalAlloc(UINT uFlags, DWORD dwBytes)
{
    if (dwBytes > win16::kernel::kMaxBlock)
        return 0;
    auto block = std::make_unique<Block>();
    block->size = dwBytes;
    block->flags = uFlags;
    if (dwBytes > 0) {
        block->bytes.reset(new (std::nothrow) std::byte[dwBytes]);
        if (!block->bytes)
            return 0;
        // Fresh blocks are zeroed either way, so a caller that forgets GMEM_ZEROINIT reads no junk.
        std::memset(block->bytes.get(), 0, dwBytes);
    }
    HGLOBAL h = win16::handleAlloc(win16::HandleKind::Global, block.get());
    if (h == 0)
        return 0;
    block.release();
    win16::kernel::liveBlocks().push_back(h);
    return h;
}

void* GlobalLock(HGLOBAL hMem)
{
    Block* b = blockOf(hMem);
    if (!b || !b->bytes)
        return nullptr;
    ++b->locks;
    return b->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL hMem)
{
    Block* b = blockOf(hMem);
    if (!b || b->locks == 0)
        return FALSE;
    --b->locks;
    return b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL hMem)
{
    Block* b = blockOf(hMem);
    if (!b)
        return hMem;
    auto& live = win16::kernel::liveBlocks();
    std::erase(live, hMem);
    delete b;
    win16::handleFree(hMem);
    return 0;
}

DWORD GlobalSize(HGLOBAL hMem)
{
    Block* b = blockOf(hMem);
    return b ? b->size : 0;
}

UINT GlobalFlags(HGLOBAL hMem)
{
    Block* b = blockOf(hMem);
    return b ? static_cast<UINT>(b->locks & 0xFF) : 0;
}

} // extern "C"
