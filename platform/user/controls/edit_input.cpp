// The Edit's keyboard and mouse input. Keys move the caret and the selection; characters
// (WM_CHAR) change the text.
#include "user/controls/control_util.h"
#include "user/controls/edit.h"

#include <algorithm>

namespace win16::user::controls {
namespace {

// WM_CHAR delivers Ctrl with a letter as the letter's place in the alphabet: C is 3, V is 22
// (0x16), X is 24 (0x18).
constexpr WPARAM kCtrlC = 0x03;
constexpr WPARAM kCtrlV = 0x16;
constexpr WPARAM kCtrlX = 0x18;

bool keyDown(int vk)
{
    // GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
    // negative.
    return GetKeyState(vk) < 0;
}

// Without a selection, the anchor moves one character back, so that replacing the selection
// removes just that character; a CR LF goes as one. The caller checks for read-only.
void deleteBackward(HWND hwnd, EditState& s)
{
    if (!s.hasSelection())
        s.anchor = s.buffer.previous(s.caret);
    replaceSelection(hwnd, s, "", true);
}

void deleteForward(HWND hwnd, EditState& s)
{
    if (!s.hasSelection())
        s.anchor = s.buffer.next(s.caret);
    replaceSelection(hwnd, s, "", true);
}

// Up and Down keep the column the caret had when vertical moves began; a page move scrolls
// the view by as much as it moves the caret.
void moveLines(HWND hwnd, EditState& s, int lines, bool extend)
{
    // desiredX is in pixels from the line's start; -1 means that no run of vertical moves is under
    // way.
    int x = s.desiredX >= 0 ? s.desiredX : columnX(hwnd, s, s.caret);
    int line = std::clamp(s.buffer.lineOf(s.caret) + lines, 0, s.buffer.lineCount() - 1);
    if (lines > 1 || lines < -1) {
        int maxFirst = std::max(0, s.buffer.lineCount() - visibleEditLines(hwnd, s));
        s.firstLine = std::clamp(s.firstLine + lines, 0, maxFirst);
        redrawEdit(hwnd);
    }
    moveCaret(hwnd, s, positionInLineAt(hwnd, s, line, x), extend);
    // Keeps the x aimed at, not the one reached, so that passing through a short line does not
    // lose the column.
    s.desiredX = x;
}

// Left and Right move the caret from where it stands; without Shift the selection ends.
void moveHorizontally(HWND hwnd, EditState& s, bool right, bool extend, bool byWord)
{
    int target = right ? (byWord ? s.buffer.wordRight(s.caret) : s.buffer.next(s.caret))
                       : (byWord ? s.buffer.wordLeft(s.caret) : s.buffer.previous(s.caret));
    moveCaret(hwnd, s, target, extend);
}

// wholeText matters only in multi-line edits, as a single line's edges are the text's own. The end
// of a line lies before its CR LF, because lineLength leaves that out.
void moveToLineEdge(HWND hwnd, EditState& s, bool end, bool extend, bool wholeText)
{
    int target;
    if (wholeText && s.buffer.multiline()) {
        target = end ? s.buffer.size() : 0;
    } else {
        int line = s.buffer.lineOf(s.caret);
        target = s.buffer.lineStart(line) + (end ? s.buffer.lineLength(line) : 0);
    }
    moveCaret(hwnd, s, target, extend);
}

// Shift+Delete cuts, and editCut tests for read-only itself; plain deletion has to be guarded
// here.
void onDelete(HWND hwnd, EditState& s, bool shift)
{
    if (shift)
        editCut(hwnd, s);
    else if (!isReadOnly(hwnd))
        deleteForward(hwnd, s);
}

// Shift takes precedence over Ctrl; Insert alone does nothing, as there is no overwrite mode.
void onInsert(HWND hwnd, EditState& s, bool shift, bool ctrl)
{
    if (shift)
        editPaste(hwnd, s);
    else if (ctrl)
        editCopy(hwnd, s);
}

void typeCharacter(HWND hwnd, EditState& s, char c)
{
    char text[2] = {c, '\0'};
    if (!isReadOnly(hwnd))
        replaceSelection(hwnd, s, text, true);
}

} // namespace

void editChar(HWND hwnd, EditState& s, WPARAM ch)
{
    if (!IsWindowEnabled(hwnd))
        return;
    bool multiline = s.buffer.multiline();
    switch (ch) {
    case VK_BACK:
        if (!isReadOnly(hwnd))
            deleteBackward(hwnd, s);
        return;
    // Copying is allowed in a read-only edit; cutting and pasting make their own check.
    case kCtrlC: editCopy(hwnd, s); return;
    case kCtrlX: editCut(hwnd, s); return;
    case kCtrlV: editPaste(hwnd, s); return;
    case '\r':
    case '\n':
        // CR and LF both insert the full pair, since the buffer's lines end in CR LF.
        if (multiline && !isReadOnly(hwnd))
            replaceSelection(hwnd, s, "\r\n", true);
        return;
    case '\t':
        if (multiline)
            typeCharacter(hwnd, s, '\t');
        return;
    default:
        // Drops the control codes not handled above and values that do not fit in one byte.
        if (ch >= ' ' && ch <= 0xFF)
            typeCharacter(hwnd, s, static_cast<char>(ch));
        return;
    }
}

void editKeyDown(HWND hwnd, EditState& s, WPARAM vk)
{
    if (!IsWindowEnabled(hwnd))
        return;
    bool shift = keyDown(VK_SHIFT);
    bool ctrl = keyDown(VK_CONTROL);
    bool multiline = s.buffer.multiline();
    // A page is one line less than the view, so that one line stays in sight: 10 visible lines
    // give 9.
    int page = std::max(1, visibleEditLines(hwnd, s) - 1);
    // Any key but the four vertical ones forgets the kept column; the next vertical move then
    // measures it anew from the caret.
    if (vk != VK_UP && vk != VK_DOWN && vk != VK_PRIOR && vk != VK_NEXT)
        s.desiredX = -1;
    switch (vk) {
    case VK_LEFT: moveHorizontally(hwnd, s, false, shift, ctrl); break;
    case VK_RIGHT: moveHorizontally(hwnd, s, true, shift, ctrl); break;
    case VK_HOME: moveToLineEdge(hwnd, s, false, shift, ctrl); break;
    case VK_END: moveToLineEdge(hwnd, s, true, shift, ctrl); break;
    case VK_UP:
        if (multiline)
            moveLines(hwnd, s, -1, shift);
        break;
    case VK_DOWN:
        if (multiline)
            moveLines(hwnd, s, 1, shift);
        break;
    case VK_PRIOR:
        if (multiline)
            moveLines(hwnd, s, -page, shift);
        break;
    case VK_NEXT:
        if (multiline)
            moveLines(hwnd, s, page, shift);
        break;
    case VK_DELETE: onDelete(hwnd, s, shift); break;
    case VK_INSERT: onInsert(hwnd, s, shift, ctrl); break;
    default: break;
    }
}

void editButtonDown(HWND hwnd, EditState& s, LPARAM lParam)
{
    if (!IsWindowEnabled(hwnd))
        return;
    beginMousePress(hwnd, s.tracking);
    s.desiredX = -1;
    // With Shift the anchor stays, and the click extends the selection; without it the selection
    // starts anew at the click.
    moveCaret(hwnd, s, positionAt(hwnd, s, MAKEPOINT(lParam)), keyDown(VK_SHIFT));
}

void editDoubleClick(HWND hwnd, EditState& s, LPARAM lParam)
{
    if (!IsWindowEnabled(hwnd))
        return;
    auto [first, second] = s.buffer.wordAt(positionAt(hwnd, s, MAKEPOINT(lParam)));
    setSelection(hwnd, s, first, second);
    scrollCaretIntoView(hwnd, s);
}

void editMouseMove(HWND hwnd, EditState& s, LPARAM lParam)
{
    // Extending keeps the anchor where the press put it, so the selection runs from there to the
    // mouse.
    if (s.tracking)
        moveCaret(hwnd, s, positionAt(hwnd, s, MAKEPOINT(lParam)), true);
}

void editButtonUp(HWND hwnd, EditState& s)
{
    endMousePress(hwnd, s.tracking);
}

} // namespace win16::user::controls
