// The font dialog's controls, in dialog units.
#pragma once

#include "win16.h"

#include <vector>

namespace commdlg {

constexpr int kFontDialogWidth = 264;
constexpr int kFontDialogHeight = 160;

// The lists, buttons and sample; with effects also the effect boxes and the colour list.
std::vector<DLGITEMDESC> fontDialogItems(bool effects);

} // namespace commdlg
