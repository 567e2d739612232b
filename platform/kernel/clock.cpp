#include "kernel/clock.h"

#include "win16/kernel.h"
#include "win16host.h"

#include <chrono>

namespace win16::clock {
namespace {

bool virtualMode = false;
DWORD virtualNow = 0;

DWORD realNow()
{
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    // Start well above zero, as a machine that has been up for a while would.
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count()) + 100000;
}

} // namespace

DWORD now()
{
    return virtualMode ? virtualNow : realNow();
}

bool isVirtual()
{
    return virtualMode;
}

void useRealClock()
{
    virtualMode = false;
}

} // namespace win16::clock

extern "C" {

void Win16UseVirtualClock(DWORD startMs)
{
    win16::clock::virtualMode = true;
    win16::clock::virtualNow = startMs;
}

void Win16AdvanceClock(DWORD ms)
{
    if (win16::clock::virtualMode)
        win16::clock::virtualNow += ms;
}

DWORD GetCurrentTime()
{
    return win16::clock::now();
}

DWORD GetTickCount()
{
    return win16::clock::now();
}

} // extern "C"
