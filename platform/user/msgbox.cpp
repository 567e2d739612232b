// MessageBox: a text of several lines, one of the standard icons and a standard set of buttons.
#include "user/msgbox_layout.h"
#include "win16.h"

namespace win16::user {
namespace {

// Turns the arguments of MessageBox into a BoxSpec and returns what runBox makes of it. Masks
// split the type word into fields for the buttons, the icon and the default button, and a flag
// makes the box system-modal. Unknown values fall back to a lone OK button, no icon and the first
// button.
std::vector<BoxButton> buttonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{"OK", IDOK, IDOK}, {"Cancel", IDCANCEL, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{"&Abort", IDABORT, IDABORT}, {"&Retry", IDRETRY, IDRETRY}, {"&Ignore", IDIGNORE, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{"&Yes", IDYES, IDYES}, {"&No", IDNO, IDNO}, {"Cancel", IDCANCEL, IDCANCEL}};
    case MB_YESNO:
        return {{"&Yes", IDYES, IDYES}, {"&No", IDNO, IDNO}};
    case MB_RETRYCANCEL:
        return {{"&Retry", IDRETRY, IDRETRY}, {"Cancel", IDCANCEL, IDCANCEL}};
    default:
        return {{"OK", IDOK, IDOK}};
    }
}

HICON iconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return LoadIcon(0, IDI_HAND);
    case MB_ICONQUESTION:
        return LoadIcon(0, IDI_QUESTION);
    case MB_ICONEXCLAMATION:
        return LoadIcon(0, IDI_EXCLAMATION);
    case MB_ICONASTERISK:
        return LoadIcon(0, IDI_ASTERISK);
    default:
        return 0;
    }
}

// Lines end at CR LF or at a lone LF.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines = splitText(text, "\n");
    for (std::string& line : lines) {
        // Splitting at LF leaves the CR of a pair behind: "a\r\nb" gives "a\r" and "b", and the CR
        // is cut here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    return lines;
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" int MessageBox(HWND hwndOwner, LPCSTR lpText, LPCSTR lpCaption, UINT uType)
{
    BoxSpec spec;
    spec.caption = lpCaption ? lpCaption : "Error";
    spec.lines = linesOf(lpText ? lpText : "");
    spec.icon = iconFor(uType);
    spec.buttons = buttonsFor(uType);
    // MB_DEFBUTTON2 is 0x100, which shifts down to index 1. An index past the last button, such as
    // 2 with OK and Cancel, becomes 0.
    const std::size_t def = (uType & MB_DEFMASK) >> 8;
    spec.defaultButton = def < spec.buttons.size() ? def : 0;
    // This relies on buttonsFor putting Cancel last in each set that has it and never returning an
    // empty list.
    const bool hasCancel = spec.buttons.back().id == IDCANCEL;
    // A lone OK also serves as the cancel result; Yes/No and Abort/Retry/Ignore leave the BoxSpec
    // default in place.
    if (hasCancel || spec.buttons.size() == 1)
        spec.cancelResult = spec.buttons.back().result;
    spec.systemModal = (uType & MB_SYSTEMMODAL) != 0;
    return runBox(hwndOwner, spec);
}
