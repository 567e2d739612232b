// The per-bar FieldStyleRecord: a moveable global block of n + 3 16-bit words held in the
// bar's window property "PS": the style word of each field, then the notification message,
// the notification flags and the single-text marker.
#pragma once

#include "win16/types.h"

#include <span>

namespace keltaris {

constexpr const char* kRecordProperty = "PS";

// Record indices of the three trailing words.
constexpr SHORT REC_NOTIFY_MSG = -1;
constexpr SHORT REC_FLAGS = -2;
constexpr SHORT REC_SIMPLE = -3;

// The word a record index addresses in a record of n fields: -1, -2, -3 the trailing words,
// anything else clamped to 0 .. n + 2.
int resolveRecordIndex(SHORT index, int fieldCount);

// The number of fields a bar's record holds, taken from the block's own size; -1 without a record.
int recordFieldCount(HWND bar);
// The resolved word, sign-extended; 0 when the bar has no record.
SHORT readRecordWord(HWND bar, SHORT index);
// Writes the low 16 bits of value at the resolved index; FALSE when the bar has no record.
bool writeRecordWord(HWND bar, SHORT index, WORD value);
// Removes the property and frees its block; returns the handle removed, 0 if there was none.
HGLOBAL freeRecord(HWND bar);
// Replaces the bar's record by a new one holding the given words (n + 3 of them). When the
// block cannot be allocated the bar is left without a record.
void storeRecord(HWND bar, std::span<const WORD> words);

} // namespace keltaris
