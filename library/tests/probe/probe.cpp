// A library that only announces itself to the layer: copied to chosen directories and loaded
// there, it gives a module whose file name the test chooses.
#include "win16host.h"

namespace {

const HMODULE self = Win16RegisterLibrary("PROBE", &self, nullptr, nullptr);

} // namespace

extern "C" [[gnu::visibility("default")]] HMODULE probeModule()
{
    return self;
}
