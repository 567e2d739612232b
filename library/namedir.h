// The directory of a module's file, as NAME_DIR reports it.
#pragma once

#include <string>
#include <string_view>

#include "win16/types.h"

namespace keltaris {

// The marker in the file name of the development environment that runs programs.
constexpr std::string_view kDevelopmentEnvironment = "KORAWIN";

// The directory of a file name with one trailing "/": the name up to its last "/" (a name
// without "/" stays whole); for the development environment the given current directory.
std::string moduleDirectory(std::string_view fileName, std::string_view currentDirectory);

// A module's whole file name and the whole current directory, however long.
std::string moduleFileName(HANDLE module);
std::string currentDirectory();

} // namespace keltaris
