// Display drivers: show the framebuffer and turn host input into the layer's injected input.
#pragma once

#include "win16/types.h"

#include <memory>

namespace win16::display {

class Driver {
public:
    virtual ~Driver() = default;
    // Shows the changed part of the screen.
    virtual void present() = 0;
    // Feeds the host's pending input into the layer; waits at most timeoutMs for some to arrive.
    virtual void pumpEvents(int timeoutMs) = 0;
};

// The driver chosen by the settings; created by Win16Startup.
Driver& driver();
void openDriver();
void closeDriver();

} // namespace win16::display
