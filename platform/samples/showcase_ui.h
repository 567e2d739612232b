// The showcase of the window layer: a main window with a menu bar and a dialog that holds every
// control, as a Windows 3.x/95 desktop shows them.
#pragma once

#include "win16.h"

struct Showcase {
    HWND main = 0;
    HWND dialog = 0;
};

// Creates and shows the windows; the dialog is modeless, its keys go through IsDialogMessage.
Showcase createShowcase(HINSTANCE instance);
