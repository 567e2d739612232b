// Where the editor's dialogs stand: relative to the editor, but always wholly on the screen.
#pragma once

#include "win16.h"

namespace notepad {

// Moves a window's top-left corner to (x, y), or as near as keeps it on the screen.
void moveWithinScreen(HWND hwnd, int x, int y);
// A window's outer size.
SIZE windowSize(HWND hwnd);

} // namespace notepad
