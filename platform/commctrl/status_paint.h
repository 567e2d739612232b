// Painting of the status window: grey background, each part's border and text.
#pragma once

#include "commctrl/status_state.h"

namespace commctrl {

// Paints the bar's update area (WM_PAINT).
void paintStatusBar(HWND hwnd, const StatusBar& bar);

} // namespace commctrl
