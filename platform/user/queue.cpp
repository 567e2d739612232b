// Each task's queues and the order in which a task takes its messages: posted messages first,
// then the quit request, input, WM_PAINT when nothing else waits, WM_TIMER last.
#include "user/queue.h"

#include "kernel/clock.h"
#include "user/input.h"
#include "user/timers.h"
#include "user/window.h"

#include <algorithm>

namespace win16::user {
namespace {

// Finds a task's next message by asking one source after another and stopping at the first that
// has a match. takeMessage fixes that order, hasMessage runs it without removing anything, and
// drainTask repeats it and dispatches what comes out. Posted messages and input are stored in
// queues, while the quit and paint messages are built from pending flags when they are asked for.
bool takeQueued(std::deque<MSG>& queue, const MessageFilter& filter, bool remove, MSG& out)
{
    auto it = std::find_if(queue.begin(), queue.end(), [&](const MSG& m) { return filter.matches(m); });
    if (it == queue.end())
        return false;
    out = *it;
    if (remove)
        queue.erase(it);
    return true;
}

bool takeQuit(Task& task, bool remove, MSG& out)
{
    // The quit request waits until the posted queue is empty, even if what is left there would not
    // pass the caller's filter; the filter is not applied to WM_QUIT itself.
    if (!task.quitPending || !task.posted.empty())
        return false;
    out = stampedMessage(0, WM_QUIT, static_cast<WPARAM>(task.quitCode), 0);
    if (remove)
        task.quitPending = false;
    return true;
}

bool takePaint(const Task& task, const MessageFilter& filter, MSG& out)
{
    HWND hwnd = filter.hwnd;
    if (hwnd) {
        const Window* w = windowFromHandle(hwnd);
        if (!w || w->task != &task || !(w->updatePending || w->ncPaintPending))
            return false;
    } else {
        hwnd = nextWindowToPaint(&task);
        if (!hwnd)
            return false;
    }
    MSG paint = stampedMessage(hwnd, WM_PAINT, 0, 0);
    if (!filter.matches(paint))
        return false;
    out = paint;
    return true;
}

} // namespace

bool MessageFilter::matches(const MSG& msg) const
{
    if (hwnd && msg.hwnd != hwnd)
        return false;
    if (first == 0 && last == 0)
        return true;
    return msg.message >= first && msg.message <= last;
}

MSG stampedMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{hwnd, message, wParam, lParam, clock::now(), cursorPosition()};
}

bool takeMessage(Task& task, const MessageFilter& filter, bool remove, MSG& out, bool withQuit)
{
    return takeQueued(task.posted, filter, remove, out) || (withQuit && takeQuit(task, remove, out)) ||
           takeInput(task, filter, remove, out) || takePaint(task, filter, out) || takeTimer(task, filter, remove, out);
}

bool hasMessage(Task& task, const MessageFilter& filter)
{
    MSG msg;
    return takeMessage(task, filter, false, msg, true);
}

int drainTask(Task& task, std::vector<HWND>& unpainted)
{
    TaskScope scope(&task);
    int dispatched = 0;
    MSG msg;
    while (takeMessage(task, MessageFilter{}, true, msg, false)) {
        const bool paint = msg.message == WM_PAINT;
        // The caller owns the list, so a window listed by an earlier run ends this one at its
        // first WM_PAINT.
        if (paint && std::find(unpainted.begin(), unpainted.end(), msg.hwnd) != unpainted.end())
            break;
        // Stored before the dispatch, so that the window procedure can already ask for this
        // message's time and position.
        task.lastTaken = msg;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++dispatched;
        // Looked up again, because the window may have been destroyed while it handled the
        // message.
        const Window* w = paint ? windowFromHandle(msg.hwnd) : nullptr;
        if (w && w->updatePending)
            unpainted.push_back(msg.hwnd);
    }
    return dispatched;
}

void dropQueuedMessages(HWND hwnd)
{
    for (const auto& task : tasks()) {
        std::erase_if(task->posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
        std::erase_if(task->input, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    }
}

} // namespace win16::user
