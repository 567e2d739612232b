// Stopping the program on an error the display cannot recover from (no display, a bad
// automation script): the one-line message is already written to stderr.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace win16::display {

// Ends the process with exit code 2 at once. The layer is mid-start or mid-loop here, so
// static destructors must not tear down objects that are still on the call stack.
[[noreturn]] inline void stopProgram()
{
    std::fflush(nullptr);
    std::_Exit(2);
}

} // namespace win16::display
