// One turn of the automation script inside a driver's wait for input.
#pragma once

#include "display/script.h"


namespace win16::display {

// How long a driver may still wait for host input after the script's turn: 0 when the script
// gave input (the program must handle it first), the rest of timeoutMs or of the script's
// wait, whichever is shorter; a negative timeoutMs means no limit and stays so when the
// script has nothing left to wait for. On the virtual clock a script's wait moves the clock
// instead, so the result is 0 then too.
int runScriptTurn(Script* script, int timeoutMs);

} // namespace win16::display
