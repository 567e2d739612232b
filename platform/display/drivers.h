// The concrete display drivers, created by openDriver from the settings.
#pragma once

#include "display/driver.h"
#include "display/script.h"

#include <memory>

namespace win16::display {

// No window: waits on the real clock and runs the automation script, if there is one.
std::unique_ptr<Driver> makeHeadlessDriver(std::unique_ptr<Script> script);
// A real SDL window; prints a one-line error and exits with code 2 when there is no display.
std::unique_ptr<Driver> makeSdlDriver(std::unique_ptr<Script> script);

} // namespace win16::display
