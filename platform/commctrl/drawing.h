// Small drawing helpers shared by the control classes.
#pragma once

#include "win16.h"

namespace commctrl {

enum class Edge { Sunken, Raised };

// Fills a rectangle with a system colour.
void fillSysColor(HDC hdc, const RECT& r, int colorIndex);
// A one-pixel 3-D border along the inside of r: sunken has the shadow at the top and left and
// the highlight at the bottom and right; raised the other way round.
void drawEdge3d(HDC hdc, const RECT& r, Edge edge);

} // namespace commctrl
