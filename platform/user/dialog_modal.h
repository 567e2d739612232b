// The modal loop of dialogs, shared by DialogBoxIndirect and the message boxes.
#pragma once

#include "win16/types.h"

namespace win16::user {

// Shows the dialog, disables its owner and takes messages until EndDialog; then destroys the
// dialog and returns its result (0 when something else destroyed it).
int runModalDialog(HWND hDlg, HWND owner);
// The top-level window that owns what a window owns (a child's top-level ancestor).
HWND topLevelOwner(HWND owner);

} // namespace win16::user
