// Making a dialog window and its controls from a description.
#pragma once

#include "win16/dialogs.h"

namespace win16::user {

// The dialog, hidden, after WM_INITDIALOG; 0 when it or one of its controls cannot be made.
HWND createDialog(HINSTANCE instance, const DLGDESC& desc, HWND owner, DLGPROC proc, LPARAM param);
// Sizes a window so that its client area is cx by cy pixels, whatever its frame.
void fitClient(HWND hwnd, int cx, int cy);

} // namespace win16::user
