// What the module tests read of the test library.
#pragma once

#include "win16.h"
#include "win16host.h"

struct TestLibState {
    int initCalls;
    int wepCalls;
    int usageInWep;
    HINSTANCE instance;
    HMODULE registered;
};

extern "C" {
LRESULT TESTLIB_ANSWER();
TestLibState TESTLIB_STATE();
}
