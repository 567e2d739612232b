// Reading and writing the per-bar record. Every access locks the block for that access only,
// and every index is bounded by the block's own size, whatever the control's part count says.
#include "record.h"

#include "win16.h"

#include <algorithm>

namespace keltaris {
namespace {

constexpr int kTrailingWords = 3;

// The record's words, locked for the lifetime of this object.
class LockedRecord {
public:
    // The object is valid only when the block exists, holds at least the three trailing words and
    // could be locked. Callers must check valid() before get or set, which do no checking of their
    // own.
    explicit LockedRecord(HWND bar) : block_(GetProp(bar, kRecordProperty))
    {
        if (!block_)
            return;
        const DWORD size = GlobalSize(block_);
        if (size < kTrailingWords * sizeof(WORD))
            return;
        bytes_ = static_cast<BYTE*>(GlobalLock(block_));
        if (bytes_)
            count_ = static_cast<int>(size / sizeof(WORD));
    }
    ~LockedRecord()
    {
        // Only a successful lock is undone, so the lock count stays balanced.
        if (bytes_)
            GlobalUnlock(block_);
    }
    LockedRecord(const LockedRecord&) = delete;
    LockedRecord& operator=(const LockedRecord&) = delete;

    bool valid() const { return bytes_ != nullptr; }
    // A block of five words has two fields.
    int fieldCount() const { return count_ - kTrailingWords; }
    // Little-endian words, whatever the host's order.
    WORD get(int i) const { return static_cast<WORD>(bytes_[2 * i] | (bytes_[2 * i + 1] << 8)); }
    void set(int i, WORD value)
    {
        bytes_[2 * i] = LOBYTE(value);
        bytes_[2 * i + 1] = HIBYTE(value);
    }

private:
    HGLOBAL block_;
    BYTE* bytes_ = nullptr;
    int count_ = 0;
};

} // namespace

// With 4 fields, -1, -2 and -3 give 4, 5 and 6, while -7 is clamped to 0 and 9 to 6. The result is
// always inside a valid record.
int resolveRecordIndex(SHORT index, int fieldCount)
{
    int i = index;
    if (index == REC_NOTIFY_MSG)
        i = fieldCount;
    else if (index == REC_FLAGS)
        i = fieldCount + 1;
    else if (index == REC_SIMPLE)
        i = fieldCount + 2;
    return std::clamp(i, 0, fieldCount + 2);
}

int recordFieldCount(HWND bar)
{
    LockedRecord record(bar);
    return record.valid() ? record.fieldCount() : -1;
}

SHORT readRecordWord(HWND bar, SHORT index)
{
    LockedRecord record(bar);
    if (!record.valid())
        return 0;
    return static_cast<SHORT>(record.get(resolveRecordIndex(index, record.fieldCount())));
}

bool writeRecordWord(HWND bar, SHORT index, WORD value)
{
    LockedRecord record(bar);
    if (!record.valid())
        return false;
    record.set(resolveRecordIndex(index, record.fieldCount()), value);
    return true;
}

HGLOBAL freeRecord(HWND bar)
{
    const HGLOBAL block = RemoveProp(bar, kRecordProperty);
    if (block)
        GlobalFree(block);
    // The block is already freed, so the handle only tells whether there was a record and must not
    // be used to reach memory.
    return block;
}

void storeRecord(HWND bar, std::span<const WORD> words)
{
    // The old record goes first, so a failure further down leaves none rather than an outdated
    // one.
    freeRecord(bar);
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(words.size_bytes()));
    if (!block)
        return;
    if (!SetProp(bar, kRecordProperty, block)) {
        // Without the property nothing would refer to the block, so it is freed here.
        GlobalFree(block);
        return;
    }
    // The new block is reached through the property just set, and is unlocked again when this
    // object goes out of scope.
    LockedRecord record(bar);
    if (!record.valid())
        return;
    for (std::size_t i = 0; i < words.size(); ++i)
        record.set(static_cast<int>(i), words[i]);
}

} // namespace keltaris
