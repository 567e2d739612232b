// Finds an exported function of a loaded shared object by name, without regard to case.
#pragma once

#include <string_view>

namespace win16::kernel {

// base: the load address of the object (dladdr's dli_fbase); nullptr for the main program.
void* findExport(const void* base, std::string_view name);

} // namespace win16::kernel
