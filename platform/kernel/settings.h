// The system's settings, read once from the environment at start-up.
#pragma once

#include "win16/types.h"

#include <string>

namespace win16 {

enum class DriverKind { Sdl, Headless };

struct Settings {
    DriverKind driver = DriverKind::Sdl;
    int screenWidth = 1024;
    int screenHeight = 768;
    int scale = 1;            // integer zoom of the SDL window
    WORD version = 0x0A03;    // GetVersion's low word: minor in the high byte, major in the low
    std::string script;       // automation script file, empty for none
};

const Settings& settings();
// Parses the environment; prints a one-line error and exits with code 2 on a bad value.
void loadSettings();

} // namespace win16
