// The layer's own window classes (dialogs, popup menus, message boxes, the caret's timer):
// registered as global classes the first time they are needed after start-up.
#pragma once

#include "win16/user.h"

namespace win16::user {

void ensureSystemClass(LPCSTR name, WNDPROC proc, int cbWndExtra, HBRUSH background, UINT style = 0);

} // namespace win16::user
