// The standard scroll bars in a window's frame: their parts and their drawing.
#pragma once

#include "user/window.h"

namespace win16::user {

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// The part of a bar (in window coordinates) under a point of the same coordinates.
ScrollPart scrollPartAt(const Window& w, const RECT& bar, bool vertical, POINT p);
// Draws a bar into a whole-window DC; the pressed part shows sunken.
void paintScrollBar(HDC hdc, const Window& w, const RECT& bar, bool vertical, ScrollPart pressed = ScrollPart::None);

} // namespace win16::user
