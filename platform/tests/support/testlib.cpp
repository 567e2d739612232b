// A small library of the layer for the module tests: it registers itself like any library
// and records when its start-up routine and exit procedure run.
#include "testlib.h"

namespace {

int initCalls = 0;
int wepCalls = 0;
int usageInWep = -1;
HINSTANCE self = 0;

int libMain(HINSTANCE instance, WORD, WORD, LPSTR)
{
    self = instance;
    ++initCalls;
    return 1;
}

int wep(int)
{
    ++wepCalls;
    usageInWep = GetModuleUsage(self);
    return 1;
}

const HMODULE registration = Win16RegisterLibrary("TESTLIB", reinterpret_cast<const void*>(&libMain), libMain, wep);

} // namespace

extern "C" {

__attribute__((visibility("default"))) LRESULT TESTLIB_ANSWER()
{
    return 42;
}

__attribute__((visibility("default"))) TestLibState TESTLIB_STATE()
{
    return TestLibState{initCalls, wepCalls, usageInWep, self, registration};
}

} // extern "C"
