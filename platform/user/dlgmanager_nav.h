// The order of a dialog's controls: tab stops, groups and mnemonics.
#pragma once

#include "win16/types.h"

#include <vector>

namespace win16::user {

// The dialog's direct children in creation order (the order of tabbing).
std::vector<HWND> dialogControls(HWND hDlg);
// A control that can take the focus: visible and enabled.
bool canTakeFocus(HWND hwnd);
// The control that the mnemonic character names, after the focus and wrapping around; a
// static text or group box names the control that follows it. 0 when none does.
HWND controlForMnemonic(HWND hDlg, HWND focus, char c, bool& isLabel);

} // namespace win16::user
