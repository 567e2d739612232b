// The font dialog's window: its layout and its dialog procedure.
#pragma once

#include "commdlg/font_choice.h"

#include "win16.h"

namespace commdlg {

// Runs the modal dialog on a checked record; returns DialogBoxIndirect's result (IDOK when
// the choice was written into the record, IDCANCEL or 0 when not, -1 when it failed).
int runFontDialog(CHOOSEFONT& cf);

} // namespace commdlg
