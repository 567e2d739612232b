// What a message loop does when nothing waits for it: other tasks run, the screen is shown,
// and the loop waits for input or the next timer (on the virtual clock, the test's idle
// procedure or the clock's move to that timer stands in for the wait).
#pragma once

#include "user/queue.h"

namespace win16::user {

// After an empty PeekMessage: a short wait, so that a polling program costs little.
void idleAfterEmptyPeek(Task& task);
// GetMessage and WaitMessage: returns once something waits for the task.
void waitForMessage(Task& task, const MessageFilter& filter);
void resetIdle();

} // namespace win16::user
