// What the layer keeps for each dialog window beside its window object.
#pragma once

#include "win16/dialogs.h"

namespace win16::user {

struct DialogState {
    DLGPROC proc = nullptr;
    HFONT font = 0;
    HFONT ownedFont = 0; // made from the description: deleted with the dialog
    HBRUSH background = 0; // 0: the button face colour
    int baseX = 0;         // pixels per four horizontal dialog units
    int baseY = 0;         // pixels per eight vertical dialog units
    WORD defaultId = 0;
    HWND focus = 0;        // the control that had the focus when the dialog was deactivated
    bool modal = false;
    bool ended = false;
    int result = 0;
};

// The state of a dialog window, or nullptr for any other window.
DialogState* dialogState(HWND hwnd);
DialogState& addDialogState(HWND hwnd);
// The dialog goes (WM_NCDESTROY): frees its font when it made it.
void dropDialogState(HWND hwnd);

// Dialog units of a dialog into pixels.
int unitsToPixelsX(const DialogState& d, int units);
int unitsToPixelsY(const DialogState& d, int units);
// The base units of a font: average width plus overhang, and character height.
void measureFont(HFONT font, int& baseX, int& baseY);

} // namespace win16::user
