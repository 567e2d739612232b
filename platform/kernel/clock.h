// The millisecond clock: real by default, driven by hand when a test takes it over.
#pragma once

#include "win16/types.h"

namespace win16::clock {

DWORD now();
bool isVirtual();
// Returns to the real clock (Win16Shutdown).
void useRealClock();

} // namespace win16::clock
