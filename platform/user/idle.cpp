// Waiting for messages. On the real clock an idle loop hands the time to the display driver,
// which waits for host input until the next timer; on the virtual clock nothing waits: the
// test's idle procedure gives the next input, or the clock moves to the next timer.
#include "user/idle.h"

#include "display/driver.h"
#include "kernel/clock.h"
#include "user/input.h"
#include "user/timers.h"
#include "win16host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace win16::user {
namespace {

// An empty PeekMessage waits at most this long: a polling loop then costs next to nothing
// and still runs its own work often.
constexpr int kPollWaitMs = 10;
// GetMessage without any timer looks again after this long.
constexpr int kMaxWaitMs = 100;

Win16IdleProc idleProc = nullptr;
void* idleContext = nullptr;
bool inIdleProc = false;

bool anyTaskHasMessage()
{
    return std::any_of(tasks().begin(), tasks().end(), [](const auto& t) { return hasMessage(*t, MessageFilter{}); });
}

// Runs the test's idle procedure; true when it changed something (input, messages, time).
bool runIdleProc()
{
    if (!idleProc || inIdleProc)
        return false;
    const DWORD before = clock::now();
    inIdleProc = true;
    idleProc(idleContext);
    inIdleProc = false;
    return clock::now() != before || rawInputWaits() || anyTaskHasMessage();
}

int msUntilNextTimer(int cap)
{
    const auto due = nextTimerDue();
    if (!due)
        return cap;
    return std::clamp(static_cast<int>(static_cast<LONG>(*due - clock::now())), 0, cap);
}

void waitOnHost(int capMs)
{
    display::Driver& driver = display::driver();
    driver.present();
    driver.pumpEvents(msUntilNextTimer(capMs));
}

// On the virtual clock: move time to the next timer, or stop, since nothing could ever come.
void advanceToNextTimer()
{
    const auto due = nextTimerDue();
    if (!due) {
        std::fputs("win16: a message loop waits for input on the virtual clock, but no timer is set and no "
                   "idle procedure gives input\n",
                   stderr);
        // Mid-loop, with the layer's objects on the call stack: no static destructors.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    Win16AdvanceClock(*due - clock::now());
}

// One turn of the driver (an automation script): true when it gave input, posted a message or
// moved the clock, so that the loop looks again before moving time itself.
bool driverTurnMadeProgress(Task& task, const MessageFilter& filter)
{
    const DWORD before = clock::now();
    display::driver().pumpEvents(0);
    return clock::now() != before || hasMessage(task, filter);
}

} // namespace

void idleAfterEmptyPeek(Task& task)
{
    TaskScope scope(&task);
    runOtherTasks();
    if (clock::isVirtual()) {
        display::driver().pumpEvents(0);
        runIdleProc();
        return;
    }
    waitOnHost(kPollWaitMs);
}

void waitForMessage(Task& task, const MessageFilter& filter)
{
    TaskScope scope(&task);
    while (findTask(&task) && !hasMessage(task, filter)) {
        runOtherTasks();
        if (hasMessage(task, filter))
            return;
        if (!clock::isVirtual()) {
            waitOnHost(kMaxWaitMs);
            continue;
        }
        if (!driverTurnMadeProgress(task, filter) && !rawInputWaits() && !runIdleProc())
            advanceToNextTimer();
    }
}

void resetIdle()
{
    idleProc = nullptr;
    idleContext = nullptr;
    inIdleProc = false;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void Win16SetIdleProc(Win16IdleProc proc, void* context)
{
    idleProc = proc;
    idleContext = context;
}

void Win16RunPending()
{
    std::vector<HWND> unpainted;
    bool progress = true;
    while (progress) {
        progress = false;
        std::vector<Task*> all;
        for (const auto& t : tasks())
            all.push_back(t.get());
        for (Task* t : all)
            if (findTask(t) && drainTask(*t, unpainted) > 0)
                progress = true;
    }
}

} // extern "C"
