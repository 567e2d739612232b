// Tasks: the program and each system program (the text editor) have their own queue and windows.
#pragma once

#include "win16/types.h"

namespace win16::user {

struct Task;

// The task whose code is running now.
Task* currentTask();
// A new task for a system program started by WinExec; it has no loop of its own: the layer
// dispatches its messages whenever another task yields.
Task* createTask(HINSTANCE instance);
HINSTANCE taskInstance(const Task* task);
// Makes a task current for the lifetime of the scope (WinExec runs a program's start in it).
class TaskScope {
public:
    explicit TaskScope(Task* task);
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

private:
    Task* previous;
};

// The message system's part of user::startup()/shutdown(): the program's task, queues,
// timers, input state. stopMessaging runs after every window is destroyed.
void startMessaging(HINSTANCE programInstance);
void stopMessaging();
// A window is being destroyed: drop its queued messages and timers, and its role as focus,
// active window, capture or system-modal window.
void forgetWindow(HWND hwnd);

// The active window is hidden or goes away: its owner, else the topmost other top-level window
// that is shown and enabled, becomes active (none when there is no such window).
void activateSuccessor(HWND leaving);
// The window that would take over from current (as above) becomes active; false when there is none.
bool activateNext(HWND current);

// Lets every task other than the current one handle what waits for it (their posted
// messages, input, paints and timers), each in its own task. Modal loops call it when idle.
void runOtherTasks();

} // namespace win16::user
