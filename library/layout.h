// Laying a specification out on a bar: font, measurement, parts, texts and record.
#pragma once

#include "win16/types.h"

#include <string_view>

namespace keltaris {

// The font an argument stands for: a window's font, a stock font by number (10 to 14, 16),
// or the value itself taken as a font handle.
HFONT fontFromArgument(HANDLE value);

// Sets the bar's font, measures, gives the control its parts and texts and rebuilds the bar's
// record. rightEdge 0: the parent's client width minus bx.
void layoutFields(HWND bar, WORD notifyMsg, WORD notifyFlags, SHORT rightEdge, HANDLE font,
                  std::string_view specification);

} // namespace keltaris
