// The timers behind SetTimer: WM_TIMER is made when one is due, one at a time per timer.
#pragma once

#include "user/queue.h"

#include <optional>

namespace win16::user {

// Takes the task's due timer message that has waited longest; with remove, the timer starts
// its next period.
bool takeTimer(Task& task, const MessageFilter& filter, bool remove, MSG& out);
// The clock value at which the next timer of any task falls due, among those not due yet.
std::optional<DWORD> nextTimerDue();
// True when a live timer of the window has this id and procedure: only such a procedure is
// called by DispatchMessage, never an address that a program put into a message.
bool isTimerProc(HWND hwnd, UINT id, TIMERPROC proc);
void dropTimers(HWND hwnd);
void resetTimers();

} // namespace win16::user
