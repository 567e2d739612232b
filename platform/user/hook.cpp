// The program's message hook: one routine per task that sees every message of the task's
// windows in its range before their procedure. It cannot consume a message.
#include "user/queue.h"

extern "C" BOOL SetMessageHook(MSGHOOKPROC lpfnHook, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    win16::user::Task* task = win16::user::currentTask();
    if (!task)
        return FALSE;
    if (lpfnHook && wMsgFilterMin > wMsgFilterMax)
        return FALSE;
    task->hook = lpfnHook ? win16::user::MessageHook{lpfnHook, wMsgFilterMin, wMsgFilterMax}
                          : win16::user::MessageHook{};
    return TRUE;
}

namespace win16::user {

void callMessageHook(const Task& task, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MessageHook hook = task.hook;
    if (hook.proc && message >= hook.first && message <= hook.last)
        hook.proc(hwnd, message, wParam, lParam);
}

} // namespace win16::user
