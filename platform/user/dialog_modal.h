// The modal loop of dialogs, shared by DialogBoxIndirect and the message boxes.
#pragma once

#include "win16/types.h"

namespace win16::user {

// What a modal loop does next: handle the message taken, tell the owner that it waits
// (WM_ENTERIDLE), or end because the program quits (the quit request is posted again).
enum class ModalTurn { Message, EnterIdle, Quit };
// Takes the next message of the task for a modal loop: without yielding while messages wait;
// when none does, EnterIdle once, then waits for one.
ModalTurn nextModalMessage(MSG& msg, bool& idleSent);

// Shows the dialog, disables its owner and takes messages until EndDialog; then destroys the
// dialog and returns its result (0 when something else destroyed it).
int runModalDialog(HWND hDlg, HWND owner);
// The top-level window that owns what a window owns (a child's top-level ancestor).
HWND topLevelOwner(HWND owner);

} // namespace win16::user
