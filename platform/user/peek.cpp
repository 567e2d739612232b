// PeekMessage, GetMessage and WaitMessage: a task takes only its own messages.
#include "user/idle.h"
#include "user/queue.h"

using namespace win16::user;

extern "C" {

BOOL PeekMessage(MSG* lpMsg, HWND hwnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg)
{
    Task* task = currentTask();
    if (!task || !lpMsg)
        return FALSE;
    const MessageFilter filter{hwnd, wMsgFilterMin, wMsgFilterMax};
    const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
    if (!takeMessage(*task, filter, remove, *lpMsg, true)) {
        if (wRemoveMsg & PM_NOYIELD)
            return FALSE;
        // An empty queue gives way once and is then tried a second time. The task may be gone
        // afterwards, so findTask checks the pointer before it is used.
        idleAfterEmptyPeek(*task);
        if (!findTask(task) || !takeMessage(*task, filter, remove, *lpMsg, true))
            return FALSE;
    }
    // Also set when the message was just looked at and stays in the queue.
    task->lastTaken = *lpMsg;
    return TRUE;
}

BOOL GetMessage(MSG* lpMsg, HWND hwnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    Task* task = currentTask();
    if (!task || !lpMsg)
        return FALSE;
    const MessageFilter filter{hwnd, wMsgFilterMin, wMsgFilterMax};
    // A wait may end with nothing that passes the filter, so the queue is tried again each time.
    while (!takeMessage(*task, filter, true, *lpMsg, true)) {
        waitForMessage(*task, filter);
        if (!findTask(task))
            return FALSE;
    }
    task->lastTaken = *lpMsg;
    return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage()
{
    Task* task = currentTask();
    if (!task)
        return FALSE;
    // Looks without taking: the message stays for a later PeekMessage or GetMessage.
    if (!hasMessage(*task, MessageFilter{}))
        waitForMessage(*task, MessageFilter{});
    return TRUE;
}

} // extern "C"
