// The system input queue: injected events wait in order and are routed one at a time when a
// task takes its messages, so that each is routed with the capture, focus and activation that
// the events before it left.
#include "user/input.h"

#include "kernel/clock.h"

#include <deque>

namespace win16::user {
namespace {

std::deque<RawInput>& rawQueue()
{
    static std::deque<RawInput> queue;
    return queue;
}

RawInput eventNow(RawInput::Kind kind)
{
    RawInput event;
    event.kind = kind;
    event.pt = cursorPosition();
    event.time = clock::now();
    return event;
}

bool takeRouted(Task& task, const MessageFilter& filter, bool remove, MSG& out)
{
    for (auto it = task.input.begin(); it != task.input.end(); ++it) {
        if (filter.matches(*it)) {
            out = *it;
            if (remove)
                task.input.erase(it);
            return true;
        }
    }
    return false;
}

void queueRawInput(RawInput event)
{
    rawQueue().push_back(event);
}

// Routes the oldest injected event into the input queue of the task that owns its target.
void routeNextInput()
{
    if (rawQueue().empty())
        return;
    const RawInput event = rawQueue().front();
    rawQueue().pop_front();
    switch (event.kind) {
    case RawInput::Kind::Move:
    case RawInput::Kind::Button:
        routeMouse(event);
        break;
    case RawInput::Kind::Key:
    case RawInput::Kind::Char:
        routeKey(event);
        break;
    }
}

// Whether a filter lets any input message through; one that does not routes nothing, so that
// input keeps waiting for the loop that will take it.
bool acceptsInput(const MessageFilter& filter)
{
    if (filter.first == 0 && filter.last == 0)
        return true;
    auto overlaps = [&filter](UINT first, UINT last) { return filter.first <= last && filter.last >= first; };
    return overlaps(WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK) || overlaps(WM_KEYFIRST, WM_KEYLAST) ||
           overlaps(WM_MOUSEFIRST, WM_MOUSELAST);
}

} // namespace

bool rawInputWaits()
{
    return !rawQueue().empty();
}

bool takeInput(Task& task, const MessageFilter& filter, bool remove, MSG& out)
{
    while (true) {
        if (takeRouted(task, filter, remove, out))
            return true;
        if (rawQueue().empty() || !findTask(&task) || !acceptsInput(filter))
            return false;
        routeNextInput();
    }
}

void queueInputMessage(const Window& target, UINT message, WPARAM wParam, LPARAM lParam, const RawInput& event)
{
    Task* task = findTask(target.task);
    if (!task)
        return;
    task->input.push_back(MSG{target.handle, message, wParam, lParam, event.time, event.pt});
}

void resetInput()
{
    rawQueue().clear();
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void Win16InjectMouseMove(int x, int y)
{
    setCursorPosition(POINT{x, y});
    queueRawInput(eventNow(RawInput::Kind::Move));
}

void Win16InjectButton(Win16Button button, BOOL down)
{
    RawInput event = eventNow(RawInput::Kind::Button);
    event.button = button;
    event.down = down != FALSE;
    noteKeyInjected(button == Win16Button::Left ? VK_LBUTTON : button == Win16Button::Right ? VK_RBUTTON : VK_MBUTTON,
                    event.down);
    queueRawInput(event);
}

void Win16InjectKey(WPARAM vk, BOOL down)
{
    if (vk == 0 || vk > 0xFF)
        return;
    RawInput event = eventNow(RawInput::Kind::Key);
    event.code = vk;
    event.down = down != FALSE;
    noteKeyInjected(vk, event.down);
    queueRawInput(event);
}

void Win16InjectText(LPCSTR text)
{
    if (!text)
        return;
    for (const char* p = text; *p; ++p) {
        RawInput event = eventNow(RawInput::Kind::Char);
        event.code = static_cast<BYTE>(*p);
        queueRawInput(event);
    }
}

} // extern "C"
