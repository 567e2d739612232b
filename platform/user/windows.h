// The store of window objects behind the window handles.
#pragma once

#include "user/window.h"

namespace win16::user {

// A new window object with its handle, or nullptr when the handle table is full.
Window* newWindow();
// Releases the object and its handle.
void freeWindow(HWND hwnd);
// Makes the desktop window (start-up) and drops it (shut-down).
void createDesktop();
void destroyDesktop();
// Paints the desktop's pending update at once: it belongs to no task.
void paintDesktop();
// New top-level windows given CW_USEDEFAULT start again at the first cascade place.
void resetDefaultPlacement();

} // namespace win16::user
