// SetTimer and KillTimer, and the WM_TIMER messages of due timers.
#include "user/timers.h"

#include "kernel/clock.h"
#include "user/window.h"

#include <algorithm>

namespace win16::user {
namespace {

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    DWORD period = 0;
    TIMERPROC proc = nullptr;
    Task* task = nullptr;
    DWORD due = 0;
};

std::vector<Timer>& timers()
{
    static std::vector<Timer> list;
    return list;
}

// Ids handed out for timers without a window.
UINT nextFreeId = 1;

// Far more timers than any program here sets, and far fewer than there are windowless ids, so
// that a program that sets timers without end gets 0 instead of a search for an id that never
// ends.
constexpr std::size_t kMaxTimers = 1024;

bool isDue(const Timer& t, DWORD now)
{
    return static_cast<LONG>(now - t.due) >= 0;
}

std::vector<Timer>::iterator findTimer(HWND hwnd, UINT id)
{
    return std::find_if(timers().begin(), timers().end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

UINT freeWindowlessId()
{
    while (nextFreeId == 0 || findTimer(0, nextFreeId) != timers().end())
        ++nextFreeId;
    return nextFreeId++;
}

} // namespace

bool takeTimer(Task& task, const MessageFilter& filter, bool remove, MSG& out)
{
    const DWORD now = clock::now();
    auto best = timers().end();
    for (auto it = timers().begin(); it != timers().end(); ++it) {
        if (it->task != &task || !isDue(*it, now))
            continue;
        MSG probe = stampedMessage(it->hwnd, WM_TIMER, it->id, 0);
        if (!filter.matches(probe))
            continue;
        if (best == timers().end() || static_cast<LONG>(it->due - best->due) < 0)
            best = it;
    }
    if (best == timers().end())
        return false;
    out = stampedMessage(best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc));
    if (remove)
        best->due = now + best->period;
    return true;
}

std::optional<DWORD> nextTimerDue()
{
    std::optional<DWORD> earliest;
    const DWORD now = clock::now();
    for (const Timer& t : timers()) {
        if (isDue(t, now))
            continue;
        if (!earliest || static_cast<LONG>(t.due - *earliest) < 0)
            earliest = t.due;
    }
    return earliest;
}

bool isTimerProc(HWND hwnd, UINT id, TIMERPROC proc)
{
    auto it = findTimer(hwnd, id);
    return it != timers().end() && it->proc == proc;
}

void dropTimers(HWND hwnd)
{
    std::erase_if(timers(), [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

void resetTimers()
{
    timers().clear();
    nextFreeId = 1;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

UINT SetTimer(HWND hwnd, UINT nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    Task* task = taskOfWindow(hwnd);
    if (!task)
        return 0;
    // A zero period would make a timer due at every look at the queue.
    const DWORD period = std::max<DWORD>(uElapse, 1);
    if (hwnd) {
        auto existing = findTimer(hwnd, nIDEvent);
        if (existing != timers().end())
            timers().erase(existing);
    }
    if (timers().size() >= kMaxTimers)
        return 0;
    if (!hwnd)
        nIDEvent = freeWindowlessId();
    timers().push_back(Timer{hwnd, nIDEvent, period, lpTimerFunc, task, win16::clock::now() + period});
    return hwnd ? std::max<UINT>(nIDEvent, 1) : nIDEvent;
}

BOOL KillTimer(HWND hwnd, UINT uIDEvent)
{
    auto it = findTimer(hwnd, uIDEvent);
    if (it == timers().end())
        return FALSE;
    timers().erase(it);
    return TRUE;
}

} // extern "C"
