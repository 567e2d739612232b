// What the frame's modal loops share: taking their input, and holding the mouse capture.
#pragma once

#include "win16/types.h"

namespace win16::user {

// The next mouse or key message for a loop of a window that holds the capture; other messages
// are dispatched. False when the loop must end (the window or its capture went, or WM_QUIT).
bool nextTrackingInput(HWND hwnd, MSG& msg);

// Holds the mouse capture for a window while a loop runs, however the loop ends; a capture
// that another window took meanwhile stays with it.
class CaptureScope {
public:
    explicit CaptureScope(HWND hwnd);
    ~CaptureScope();
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

private:
    HWND owner;
};

} // namespace win16::user
