// The boxes that MessageBox and PromptBox show: lines of text, an icon and a row of push
// buttons, centred over the owner (or the screen), modal.
#pragma once

#include "win16/types.h"

#include <optional>
#include <string>
#include <vector>

namespace win16::user {

struct BoxButton {
    std::string text;
    int id = 0;     // control identifier
    int result = 0; // what the box returns when it is pressed
};

struct BoxSpec {
    std::string caption;
    std::vector<std::string> lines;
    HICON icon = 0;
    std::vector<BoxButton> buttons;
    std::size_t defaultButton = 0;
    std::optional<int> cancelResult; // Escape and closing; none: they do nothing
    bool systemModal = false;
};

// Shows the box and returns the result of the button pressed (or the cancel result); 0 when
// the box cannot be made.
int runBox(HWND owner, const BoxSpec& spec);
// Splits a text at every separator.
std::vector<std::string> splitText(const std::string& text, const std::string& separator);

} // namespace win16::user
