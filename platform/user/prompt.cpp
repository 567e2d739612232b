// PromptBox: the choice prompt. Lines and buttons are given as texts separated by "|"; the
// result is the number of the button pressed, 0 when the prompt is closed without a choice.
#include "user/msgbox_layout.h"
#include "win16.h"

namespace win16::user {
namespace {

// Button identifiers lie above the standard ones, so that Escape (IDCANCEL) never presses one.
constexpr int kFirstButtonId = 100;

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" int PromptBox(HWND hwndOwner, LPCSTR lpCaption, LPCSTR lpMessage, LPCSTR lpButtons)
{
    BoxSpec spec;
    spec.caption = lpCaption ? lpCaption : "";
    spec.lines = splitText(lpMessage ? lpMessage : "", "|");
    std::vector<std::string> labels = splitText(lpButtons ? lpButtons : "", "|");
    std::erase(labels, std::string{});
    if (labels.empty())
        labels.emplace_back("OK");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        spec.buttons.push_back(BoxButton{labels[i], kFirstButtonId + number, number});
    }
    spec.icon = LoadIcon(0, IDI_QUESTION);
    spec.cancelResult = 0;
    return runBox(hwndOwner, spec);
}
