// The window classes of the library, registered by its start-up routine and removed by its WEP.
#pragma once

#include "win16.h"

namespace commctrl {

bool registerStatusBarClass(HINSTANCE instance);
void unregisterStatusBarClass(HINSTANCE instance);
bool registerProgressClass(HINSTANCE instance);
void unregisterProgressClass(HINSTANCE instance);

// Registers one of the library's classes: global, on a button-face background, the given
// class styles besides CS_GLOBALCLASS.
bool registerGlobalClass(HINSTANCE instance, LPCSTR name, UINT style, WNDPROC proc);

// The library's instance while it is started, 0 otherwise.
HINSTANCE libraryInstance();

} // namespace commctrl
