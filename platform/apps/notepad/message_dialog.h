// The editor's small modeless message dialogs (the save question and notices): a text and a
// row of push buttons, the first the default, centred over the editor.
#pragma once

#include "win16.h"

#include <span>
#include <string>

namespace notepad {

struct DialogButton {
    LPCSTR text;
    int id;
};

// The dialog, hidden, with its keys given to it; 0 when it cannot be made.
HWND createMessageDialog(HWND owner, const std::string& text, std::span<const DialogButton> buttons, DLGPROC proc);

} // namespace notepad
