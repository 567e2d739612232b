// The library's own instance, for the dialogs it makes.
#pragma once

#include "win16/types.h"

namespace commdlg {

// 0 while the library is not started.
HINSTANCE libraryInstance();

} // namespace commdlg
