// Talking to the status window: finding bars, and its part, border and text messages.
#pragma once

#include "win16/types.h"

#include <optional>
#include <span>
#include <vector>

namespace keltaris {

// The part number of the control's single-text line; field parts are 0 .. 254.
constexpr int kSimplePart = 0xFF;
constexpr int kMaxParts = 256;

struct Borders {
    int bx = 0;
    int by = 0;
    int bs = 0;
};

// Whether the window's class name begins with "msctls_" (case ignored).
bool isStatusClass(HWND window);
// The bar found from a window: itself, the first bar among a parent's children, or the first
// bar among the following siblings of a child; 0 if none.
HWND findStatusWindow(HWND window);

// SB_GETBORDERS; zeros for a window that is not a bar.
Borders bordersOf(HWND bar);
// SB_GETPARTS with no array: the part count.
int partCount(HWND bar);
// SB_GETPARTS: the right edges of the parts; none for a window that is not a bar.
std::vector<int> partEdges(HWND bar);
// SB_SETPARTS.
LRESULT setParts(HWND bar, std::span<const SHORT> edges);

// SB_SETTEXT's word parameter for a field part: the border type OR the index. Nothing for an
// index the control cannot address as a field (outside 0 .. 254), so that no index spills into
// the border bits or reaches the single-text part.
std::optional<WPARAM> fieldPartParam(WPARAM borderType, int index);

} // namespace keltaris
