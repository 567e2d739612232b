// Posting and dispatching messages, the quit request, and what the last message taken was.
#include "user/queue.h"
#include "user/timers.h"
#include "user/window.h"

using namespace win16::user;

extern "C" {

// Works on the message state kept in each task: PostMessage appends to the queue of the window's
// task, PostQuitMessage sets a flag, and GetMessageTime and GetMessagePos read the last message
// taken. DispatchMessage passes a message on to its window or timer callback.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Task* task = taskOfWindow(hwnd);
    if (!task)
        return FALSE;
    task->posted.push_back(stampedMessage(hwnd, msg, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int nExitCode)
{
    Task* task = currentTask();
    if (!task)
        return;
    // Quit is a flag beside the queue, so a second call while it is pending only replaces the exit
    // code.
    task->quitPending = true;
    task->quitCode = nExitCode;
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (!lpMsg)
        return 0;
    auto proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
    // lParam is called as a function only if isTimerProc confirms it for this window and timer id;
    // otherwise the message is delivered normally.
    if (lpMsg->message == WM_TIMER && proc && isTimerProc(lpMsg->hwnd, lpMsg->wParam, proc)) {
        const Window* w = windowFromHandle(lpMsg->hwnd);
        // The callback path bypasses deliverMessage, so it calls the hook itself.
        if (w && findTask(w->task))
            callMessageHook(*w->task, lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
        proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, lpMsg->time);
        return 0;
    }
    return deliverMessage(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

DWORD GetMessageTime()
{
    const Task* task = currentTask();
    return task ? task->lastTaken.time : 0;
}

DWORD GetMessagePos()
{
    const Task* task = currentTask();
    if (!task)
        return 0;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(task->lastTaken.pt.x), static_cast<WORD>(task->lastTaken.pt.y)));
}

} // extern "C"
