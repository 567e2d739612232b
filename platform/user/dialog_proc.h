// The dialog class's window procedure: the dialog procedure first, then DefDlgProc.
#pragma once

#include "win16/types.h"

namespace win16::user {

LRESULT dialogClassProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
// Registers the dialog class when it is not yet.
void ensureDialogClass();

} // namespace win16::user
