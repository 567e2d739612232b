// The window classes of the library, registered by its start-up routine and removed by its WEP.
#pragma once

#include "win16.h"

namespace commctrl {

bool registerStatusBarClass(HINSTANCE instance);
void unregisterStatusBarClass(HINSTANCE instance);
bool registerProgressClass(HINSTANCE instance);
void unregisterProgressClass(HINSTANCE instance);

// The library's instance while it is started, 0 otherwise.
HINSTANCE libraryInstance();

} // namespace commctrl
