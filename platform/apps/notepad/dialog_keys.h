// Keyboard for the editor's modeless dialogs. The editor has no message loop of its own that
// could call IsDialogMessage, so each control of such a dialog passes the dialog's keys (Tab,
// Enter, Escape, the arrows and mnemonics) to it itself.
#pragma once

#include "win16.h"

namespace notepad {

// Call once the dialog's controls exist.
void giveDialogKeys(HWND hDlg);

} // namespace notepad
