// The "Button" class's state and painting, shared by its window procedure and its drawing.
#pragma once

#include "win16.h"

namespace win16::user::controls {

struct ButtonState {
    HFONT font = 0;
    WPARAM check = BST_UNCHECKED;
    bool pushed = false;   // drawn pressed (mouse held inside, space held, BM_SETSTATE)
    bool focused = false;
    bool tracking = false; // a mouse press is under way (capture held)
    bool spaceDown = false;
};

// The button's type: BS_PUSHBUTTON .. BS_AUTORADIOBUTTON.
DWORD buttonType(HWND hwnd);
bool isRadio(DWORD type);
bool isPushButton(DWORD type);

void paintButton(HWND hwnd, const ButtonState& s);

} // namespace win16::user::controls
