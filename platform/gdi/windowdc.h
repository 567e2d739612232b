// Device contexts of windows: USER hands the GDI a window's origin and visible region.
#pragma once

#include "win16/types.h"

#include <vector>

namespace win16::gdi {

// A DC whose logical (0,0) lies at the screen point origin and whose drawing is clipped to the
// given screen rectangles. The window is remembered for WindowFromDC and ReleaseDC.
HDC createWindowDC(HWND hwnd, POINT origin, std::vector<RECT> visible);
// Frees a DC made by createWindowDC (its selected objects stay alive).
void releaseWindowDC(HDC hdc);
// Restricts a DC's clip further to a rectangle in its own logical coordinates (BeginPaint).
void clipWindowDC(HDC hdc, const RECT& logical);
HWND windowOfDC(HDC hdc);
// A window went away: its DCs that the program still holds draw nothing from now on, so they
// cannot paint over what now lies where the window was. ReleaseDC still frees them.
void forgetWindowDCs(HWND hwnd);

} // namespace win16::gdi
