// The Edit's clipboard commands: the selection goes out and comes in as CF_TEXT.
#include "user/controls/edit.h"

#include <cstring>
#include <string>

namespace win16::user::controls {
namespace {

// Opens the clipboard for the scope; ok() tells whether it could be opened.
class ClipboardScope {
public:
    explicit ClipboardScope(HWND hwnd) : open(OpenClipboard(hwnd) != 0) {}
    // Closes the clipboard on every way out of the scope, early returns included, but only if this
    // object opened it.
    ~ClipboardScope()
    {
        if (open)
            CloseClipboard();
    }
    ClipboardScope(const ClipboardScope&) = delete;
    ClipboardScope& operator=(const ClipboardScope&) = delete;
    bool ok() const { return open; }

private:
    bool open;
};

// Needs the clipboard open. Gives a copy, since the handle stays the clipboard's own; without
// CF_TEXT the lock yields null and the result is empty.
std::string clipboardText()
{
    auto handle = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
    auto data = static_cast<const char*>(GlobalLock(handle));
    if (!data)
        return {};
    // The block may be larger than its text or lack a terminator, so the length ends at the first
    // NUL or at the block's size, whichever comes first.
    std::string text(data, strnlen(data, GlobalSize(handle)));
    GlobalUnlock(handle);
    return text;
}

} // namespace

bool editCopy(HWND hwnd, const EditState& s)
{
    if (!s.hasSelection())
        return false;
    std::string text = s.buffer.text().substr(static_cast<std::size_t>(s.selStart()),
                                              static_cast<std::size_t>(s.selEnd() - s.selStart()));
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    auto data = static_cast<char*>(GlobalLock(handle));
    if (!data) {
        GlobalFree(handle);
        return false;
    }
    std::memcpy(data, text.c_str(), text.size() + 1);
    GlobalUnlock(handle);
    ClipboardScope clipboard(hwnd);
    // Once SetClipboardData succeeds, the block belongs to the system and must not be freed here;
    // otherwise it is still ours and is freed below.
    if (clipboard.ok() && EmptyClipboard() && SetClipboardData(CF_TEXT, handle))
        return true;
    GlobalFree(handle);
    return false;
}

void editCut(HWND hwnd, EditState& s)
{
    if (isReadOnly(hwnd))
        return;
    // Text that did not reach the clipboard stays in the edit.
    if (editCopy(hwnd, s))
        editClear(hwnd, s);
}

// A single line takes the clipboard's text up to its first line end.
void editPaste(HWND hwnd, EditState& s)
{
    if (isReadOnly(hwnd))
        return;
    std::string text;
    {
        ClipboardScope clipboard(hwnd);
        if (!clipboard.ok())
            return;
        text = clipboardText();
    }
    if (!s.buffer.multiline())
        text = text.substr(0, text.find_first_of("\r\n"));
    // With nothing to insert, the selection is left alone rather than deleted.
    if (!text.empty())
        replaceSelection(hwnd, s, text, true);
}

void editClear(HWND hwnd, EditState& s)
{
    if (s.hasSelection() && !isReadOnly(hwnd))
        replaceSelection(hwnd, s, "", true);
}

} // namespace win16::user::controls
