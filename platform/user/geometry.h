// Window placement shared by creation, SetWindowPos, ShowWindow and the frame tracking.
#pragma once

#include "user/window.h"

namespace win16::user {

// Recomputes a window's client rectangle from its frame (WM_NCCALCSIZE).
void recalcClient(Window& w);
// Sends WM_SIZE with the kind that the window's state gives, and WM_MOVE with its client origin.
void sendSize(Window& w);
void sendMove(Window& w);
// Puts a window at the top of its siblings (below the topmost windows unless it is one).
void raiseInSiblings(Window& w);
// The sizes a window may take (WM_GETMINMAXINFO, starting from the system's defaults).
MINMAXINFO minMaxInfo(Window& w);
// The top-level window that holds a window (itself for a top-level window).
Window* topLevelOf(Window* w);

} // namespace win16::user
