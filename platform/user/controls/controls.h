// The window procedures of the system's control classes, registered by registerControlClasses.
#pragma once

#include "win16.h"

namespace win16::user::controls {

WNDPROC staticWindowProc();
WNDPROC buttonWindowProc();
WNDPROC editWindowProc();
WNDPROC listBoxWindowProc();

} // namespace win16::user::controls
