// Global memory, kernel side: what shut-down needs beyond the public functions.
#pragma once

namespace win16::kernel {

// Frees every block still allocated (Win16Shutdown), so the layer can start again cleanly.
void freeAllGlobalMemory();

} // namespace win16::kernel
