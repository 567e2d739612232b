// What the user does with the mouse on a window's frame: moving, sizing, the caption
// buttons and the scroll bars. Each runs a modal loop until the button is released.
#pragma once

#include "win16/types.h"

namespace win16::user {

// Moves (HTCAPTION) or sizes (HTLEFT .. HTBOTTOMRIGHT) a window from a screen point.
void trackMoveSize(HWND hwnd, LRESULT hit, POINT start);
// A press on a caption button (HTMINBUTTON, HTMAXBUTTON, HTCLOSE): the button shows pressed
// while the cursor is over it; true when it is released over it.
bool trackCaptionButton(HWND hwnd, LRESULT hit);
// A press on a frame scroll bar (HTHSCROLL, HTVSCROLL) at a screen point: WM_HSCROLL/WM_VSCROLL.
void trackScrollBar(HWND hwnd, LRESULT hit, POINT start);

} // namespace win16::user
