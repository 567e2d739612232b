/*
 * Fills rectangles with system colour brushes and builds the one-pixel 3-D border out of four such
 * fills.
 */
#include "commctrl/drawing.h"

namespace commctrl {

void fillSysColor(HDC hdc, const RECT& r, int colorIndex)
{
    // The brush belongs to the system, so it is not deleted here.
    FillRect(hdc, &r, GetSysColorBrush(colorIndex));
}

void drawEdge3d(HDC hdc, const RECT& r, Edge edge)
{
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    const bool sunken = edge == Edge::Sunken;
    const int topLeft = sunken ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    const int bottomRight = sunken ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    // The strips overlap at the corners and the later ones win, so the top-right and bottom-left
    // pixels take the bottomRight colour.
    fillSysColor(hdc, RECT{r.left, r.top, r.right, r.top + 1}, topLeft);
    fillSysColor(hdc, RECT{r.left, r.top, r.left + 1, r.bottom}, topLeft);
    fillSysColor(hdc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    fillSysColor(hdc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

} // namespace commctrl
