// SendMessage: the window's procedure runs at once, in the window's task, after the hook.
#include "user/queue.h"
#include "user/window.h"

namespace win16::user {
namespace {

// Marks, for the time of one call, whether the receiving task handles a message that
// another task sent (InSendMessage).
class SendScope {
public:
    SendScope(Task* receiver, bool fromOtherTask)
        : task(receiver), scope(receiver), previous(receiver ? receiver->inInterTaskSend : false)
    {
        if (task)
            task->inInterTaskSend = fromOtherTask;
    }
    ~SendScope()
    {
        if (findTask(task))
            task->inInterTaskSend = previous;
    }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    Task* task;
    TaskScope scope;
    bool previous;
};

} // namespace

LRESULT deliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = windowFromHandle(hwnd);
    if (!w)
        return 0;
    Task* receiver = findTask(w->task);
    SendScope scope(receiver, receiver && receiver != currentTask());
    if (receiver) {
        callMessageHook(*receiver, hwnd, message, wParam, lParam);
        w = windowFromHandle(hwnd);
        if (!w)
            return 0;
    }
    if (!w->proc)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return w->proc(hwnd, message, wParam, lParam);
}

} // namespace win16::user

extern "C" {

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return win16::user::deliverMessage(hwnd, msg, wParam, lParam);
}

BOOL InSendMessage()
{
    const win16::user::Task* task = win16::user::currentTask();
    return task && task->inInterTaskSend ? TRUE : FALSE;
}

} // extern "C"
