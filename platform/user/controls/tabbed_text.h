// Text with tabs expanded to tab stops: measuring, hit-testing and drawing one line.
#pragma once

#include "win16.h"

#include <string_view>
#include <vector>

namespace win16::user::controls {

struct TabStops {
    std::vector<int> stops; // pixel offsets from the line's origin, ascending
    int interval = 0;       // spacing of the stops after the last one; 0: a tab moves nothing

    // The first stop to the right of x.
    int next(int x) const;
};

// Width of a line drawn from its origin.
int tabbedWidth(HDC hdc, std::string_view text, const TabStops& tabs);
// The character boundary nearest to x (pixels from the origin): 0 .. text.size().
int tabbedIndexAt(HDC hdc, std::string_view text, const TabStops& tabs, int x);
// Draws text starting at startX; tabs are measured from origin, so that a piece of a line
// drawn from its own start lands where it does in the whole line.
void tabbedOut(HDC hdc, int origin, int startX, int y, std::string_view text, const TabStops& tabs);

} // namespace win16::user::controls
