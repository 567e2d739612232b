// The message system's own view of a task: its queues, its hook and what it last took.
#pragma once

#include "user/task.h"
#include "win16/user.h"

#include <deque>
#include <memory>
#include <vector>

namespace win16::user {

struct MessageHook {
    MSGHOOKPROC proc = nullptr;
    UINT first = 0;
    UINT last = 0;
};

struct Task {
    HINSTANCE instance = 0;
    std::deque<MSG> posted; // posted and thread messages, in order
    std::deque<MSG> input;  // input already routed to this task's windows, in order
    bool quitPending = false;
    int quitCode = 0;
    MessageHook hook;
    MSG lastTaken{}; // the last message the task took (GetMessageTime, GetMessagePos)
    bool inInterTaskSend = false; // handling a message another task sent
};

// Every task, the program's first; empty before start-up.
std::vector<std::unique_ptr<Task>>& tasks();
Task* findTask(const Task* task);
// The task that gets a window's messages and timers: the window's own, the current one for
// hwnd 0 or a window without a task; nullptr when the window does not exist.
Task* taskOfWindow(HWND hwnd);

// What PeekMessage asks for: a window (0 for any) and a message range (0, 0 for all).
struct MessageFilter {
    HWND hwnd = 0;
    UINT first = 0;
    UINT last = 0;

    bool matches(const MSG& msg) const;
};

// A message stamped with the current time and cursor position.
MSG stampedMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Takes the task's next message in the system's order (posted, quit, input, paint, timer)
// without waiting; removes it when remove is set (WM_PAINT stays until the window is
// validated). withQuit: whether the quit request counts. False when nothing matches.
bool takeMessage(Task& task, const MessageFilter& filter, bool remove, MSG& out, bool withQuit);
// True when a message for the task waits that the filter lets through.
bool hasMessage(Task& task, const MessageFilter& filter);
// Takes and dispatches the task's messages (not the quit request) until none is left, in that
// task. A window that leaves WM_PAINT without validating its update area is put on the list
// and ends the run, so that it is not painted without end. Returns the number dispatched.
int drainTask(Task& task, std::vector<HWND>& unpainted);

// Calls a window's procedure for a message, in the window's task, after the message hook of
// that task has seen it. 0 for a window that does not exist.
LRESULT deliverMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the hook of the window's task when the message lies in its range.
void callMessageHook(const Task& task, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Drops every queued message for a window.
void dropQueuedMessages(HWND hwnd);

} // namespace win16::user
