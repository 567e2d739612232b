// Modules: the program and each library of the layer's programs.
#pragma once

#include "win16host.h"

#include <string>

namespace win16::kernel {

// The running program's module (which is also its instance), 0 before start-up.
HINSTANCE programInstance();
// A module for a system program started by WinExec (it lives in the layer's own file).
HINSTANCE createProgramModule(const std::string& name);
// Creates the program's module; argv0 names its file.
void createProgram(const char* argv0);
// Starts the libraries registered so far (and from then on each one at once); FALSE when a
// library's start-up routine fails.
bool startLibraries();
// Runs the libraries' WEP, last started first.
void stopLibraries();
// Drops every program module.
void dropPrograms();

} // namespace win16::kernel
