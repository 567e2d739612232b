// The library's own painting of a bar's fields.
#pragma once

#include "win16/types.h"

namespace keltaris {

// Paints the inside of one field (index in the low byte of partParam) with the colours of the
// library's painting state, by the mode in the top byte of the text colour.
void paintField(HWND bar, WPARAM partParam, LPCSTR text);

// Fills field index light grey from its left edge to one pixel past its right edge, from row 1
// to the bar's client bottom: removes the border the control drew.
void eraseField(HWND bar, int index);

} // namespace keltaris
