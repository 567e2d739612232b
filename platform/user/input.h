// The system input queue and the state that routing input needs: cursor, buttons, keys,
// focus, activation, capture and the system-modal window.
#pragma once

#include "user/queue.h"
#include "user/window.h"
#include "win16host.h"

namespace win16::user {

// One event of the host as a driver or a test injected it.
struct RawInput {
    enum class Kind { Move, Button, Key, Char };
    Kind kind = Kind::Move;
    POINT pt{};       // cursor position when it happened
    DWORD time = 0;
    Win16Button button = Win16Button::Left;
    bool down = false;
    WPARAM code = 0;  // virtual key, or character for Kind::Char
};

bool rawInputWaits();
// Takes a routed input message of the task, routing more injected events while none matches.
bool takeInput(Task& task, const MessageFilter& filter, bool remove, MSG& out);
// Queues a routed input message for a window, in the queue of the window's task.
void queueInputMessage(const Window& target, UINT message, WPARAM wParam, LPARAM lParam, const RawInput& event);

void routeMouse(const RawInput& event);
void routeKey(const RawInput& event);
POINT cursorPosition();
void setCursorPosition(POINT pt);

// Key state as programs see it (GetKeyState): changed as key input is routed.
void noteKeyRouted(WPARAM vk, bool down);
bool keyDown(WPARAM vk);
bool keyToggled(WPARAM vk);
// Key state as the host has it now (GetAsyncKeyState): changed as input is injected.
void noteKeyInjected(WPARAM vk, bool down);
WPARAM mouseKeyFlags();

// A window takes input when it and its ancestors are enabled and, while a system-modal window
// exists, it lies inside that window.
bool takesInput(const Window& w);
bool insideSysModal(const Window& w);
HWND sysModalWindow();
HWND focusWindow();
HWND activeWindow();
// Activates a top-level window as SetActiveWindow does, with the given WA_* state.
void activate(HWND hwnd, WPARAM how);
bool isInside(const Window& w, HWND ancestor);

// Start-up and shut-down of the input state; a destroyed window leaves its roles.
void resetInput();
void resetMouse();
void resetCursors();
void resetKeyboard();
void releaseCaptureInside(HWND ancestor);
void resetFocus();
void forgetInputWindow(HWND hwnd);
void forgetFocus(HWND hwnd);
void forgetActiveWindow(HWND hwnd);
void forgetSysModal(HWND hwnd);
void forgetActivation();
// Moves the focus, with WM_KILLFOCUS to the window that loses it and WM_SETFOCUS to the new one.
void moveFocus(HWND to);

} // namespace win16::user
