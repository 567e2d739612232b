/*
 * Maps 16-bit handles to tagged object pointers through one static table, built on first use.
 * Allocation takes an unused value and fills its entry; lookup compares the tag and gives null on
 * a mismatch; release clears the entry and queues the value for reuse. The objects are not owned
 * here: their creator deletes them.
 */
#include "kernel/handles.h"

#include <vector>

namespace win16 {
namespace {

struct Entry {
    HandleKind kind = HandleKind::Free;
    void* object = nullptr;
};

// Freed values go to the back of a FIFO, so a stale handle stays invalid for as long as possible.
struct Table {
    std::vector<Entry> entries = std::vector<Entry>(0x10000);
    std::vector<HANDLE> freeList;
    std::size_t freeHead = 0;
    unsigned next = kFirstHandle;

    Table() { freeList.reserve(1024); }

    HANDLE take()
    {
        if (next <= 0xFFFF)
            return static_cast<HANDLE>(next++);
        if (freeHead < freeList.size()) {
            HANDLE h = freeList[freeHead++];
            // Trims the consumed front only when it is long and over half the list, so the
            // shifting stays rare: head 4097 of 8000 qualifies, as 8194 > 8000.
            if (freeHead > 4096 && freeHead * 2 > freeList.size()) {
                freeList.erase(freeList.begin(), freeList.begin() + static_cast<std::ptrdiff_t>(freeHead));
                freeHead = 0;
            }
            return h;
        }
        return 0;
    }
};

Table& table()
{
    static Table t;
    return t;
}

} // namespace

HANDLE handleAlloc(HandleKind kind, void* object)
{
    Table& t = table();
    HANDLE h = t.take();
    if (h != 0)
        t.entries[h] = Entry{kind, object};
    return h;
}

void* handleGet(HANDLE h, HandleKind kind)
{
    if (h < kFirstHandle)
        return nullptr;
    const Entry& e = table().entries[h];
    return e.kind == kind ? e.object : nullptr;
}

HandleKind handleKind(HANDLE h)
{
    return h < kFirstHandle ? HandleKind::Free : table().entries[h].kind;
}

void handleFree(HANDLE h)
{
    Table& t = table();
    // Ignoring an already free entry keeps a value from being queued twice and later given to two
    // objects.
    if (h < kFirstHandle || t.entries[h].kind == HandleKind::Free)
        return;
    t.entries[h] = Entry{};
    t.freeList.push_back(h);
}

} // namespace win16
