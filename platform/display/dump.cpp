// The window tree as text, one window a line, indented by depth:
//   0x0044 Keltaris id=0 "Keltaris sample" (100,80)-(740,560) visible
// Status windows add their part texts: parts="Ready","NUM".
#include "commctrl.h"
#include "win16.h"
#include "win16host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

// Escapes quotes, backslashes, line breaks and tabs, so a window text cannot end its quoted field
// early or spill over its line: a"b becomes "a\"b". Other bytes go out unchanged.
void appendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string windowText(HWND hwnd)
{
    // One byte is added for the terminator, so the buffer is never empty, even for a negative
    // length.
    std::string text(static_cast<std::size_t>(std::max(GetWindowTextLength(hwnd), 0)) + 1, '\0');
    const int length = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size()) - 1)));
    return text;
}

std::string className(HWND hwnd)
{
    // Zeroed first, so a call that writes nothing yields an empty name.
    char name[256] = {};
    GetClassName(hwnd, name, sizeof name);
    return name;
}

std::string partText(HWND hwnd, int part)
{
    // The low word is the text length; the high word holds the part's drawing type and must be
    // masked off.
    const auto length = LOWORD(SendMessage(hwnd, SB_GETTEXTLENGTH, static_cast<WPARAM>(part), 0));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    // SB_GETTEXT is given no buffer size, so the buffer has to be sized from the length asked for
    // just before.
    SendMessage(hwnd, SB_GETTEXT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

void appendParts(std::string& out, HWND hwnd)
{
    // The right edges are fetched only because the message fills them in; the dump uses just the
    // returned count.
    std::vector<int> edges(SB_MAXPARTS, 0);
    const auto count = static_cast<int>(
        SendMessage(hwnd, SB_GETPARTS, static_cast<WPARAM>(SB_MAXPARTS), reinterpret_cast<LPARAM>(edges.data())));
    out += " parts=";
    for (int part = 0; part < std::clamp(count, 0, SB_MAXPARTS); ++part) {
        if (part > 0)
            out += ',';
        appendQuoted(out, partText(hwnd, part));
    }
}

void appendWindow(std::string& out, HWND hwnd, int depth)
{
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    const std::string cls = className(hwnd);
    const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // Windows without WS_CHILD have no control id and print 0.
    const int id = (style & WS_CHILD) ? GetDlgCtrlID(hwnd) : 0;
    RECT r{};
    GetWindowRect(hwnd, &r);
    char head[96];
    std::snprintf(head, sizeof head, "0x%04X %s id=%d ", static_cast<unsigned>(hwnd), cls.c_str(), id);
    out += head;
    appendQuoted(out, windowText(hwnd));
    char rect[96];
    std::snprintf(rect, sizeof rect, " (%d,%d)-(%d,%d) %s", r.left, r.top, r.right, r.bottom,
                  (style & WS_VISIBLE) ? "visible" : "hidden");
    out += rect;
    if (strcasecmp(cls.c_str(), STATUSCLASSNAME) == 0)
        appendParts(out, hwnd);
    out += '\n';
    // Children follow their parent's line, in sibling order, each with its own subtree before the
    // next sibling.
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        appendWindow(out, child, depth + 1);
}

} // namespace

// Returns the full size with the terminator, even when the buffer is null or too small, so a
// caller can measure first. With the text "abc" it returns 4; a size of 3 receives "ab" and the
// terminator.
extern "C" int Win16DumpWindows(LPSTR buffer, int size)
{
    std::string out;
    for (HWND top = GetWindow(GetDesktopWindow(), GW_CHILD); top; top = GetWindow(top, GW_HWNDNEXT))
        appendWindow(out, top, 0);
    const int needed = static_cast<int>(out.size()) + 1;
    if (buffer && size > 0) {
        const std::size_t n = std::min(out.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, out.data(), n);
        buffer[n] = '\0';
    }
    return needed;
}
