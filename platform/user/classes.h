// The table of registered window classes.
#pragma once

#include "user/window.h"

namespace win16::user {

// The class a window of this instance gets for a name: the instance's own class first, then
// a global (system) class. Names compare without regard to case.
WindowClass* findClass(LPCSTR name, HINSTANCE instance);
// Unregisters every class (shut-down).
void dropAllClasses();

} // namespace win16::user
