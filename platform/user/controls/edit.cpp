// The "Edit" class: single-line and multi-line text editing. Typed text enters only through
// WM_CHAR, so that a subclassing procedure can filter it.
#include "user/controls/control_state.h"
#include "user/controls/control_util.h"
#include "user/controls/controls.h"
#include "user/controls/edit.h"
#include "user/window.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace win16::user::controls {

DWORD editStyle(HWND hwnd)
{
    return styleOf(hwnd);
}

bool isReadOnly(HWND hwnd)
{
    return (editStyle(hwnd) & ES_READONLY) != 0;
}

namespace {

StateTable<EditState> states;

// The window's own copy of the text, for the layer's window dump.
void mirrorText(HWND hwnd, const EditState& s)
{
    if (Window* w = windowFromHandle(hwnd))
        w->text = s.buffer.text();
}

void textChanged(HWND hwnd, EditState& s)
{
    // The copy, the column and the scroll position are brought up to date before EN_CHANGE goes
    // out, because the parent may query or change the edit while handling it. Callers must
    // therefore have set the text, selection and modified flag beforehand.
    mirrorText(hwnd, s);
    s.desiredX = -1;
    scrollCaretIntoView(hwnd, s);
    redrawEdit(hwnd);
    notifyParent(hwnd, EN_CHANGE);
}

// A single line without ES_AUTOHSCROLL takes only what fits its width.
bool fitsWithoutScrolling(HWND hwnd, const EditState& s, std::string_view insert)
{
    if (s.buffer.multiline() || (editStyle(hwnd) & ES_AUTOHSCROLL))
        return true;
    // The replacement is tried on a copy with the same font, so the real text stays unchanged if
    // the result proves wider than the formatting rectangle.
    EditState trial;
    trial.buffer = s.buffer;
    trial.buffer.replace(s.selStart(), s.selEnd(), insert);
    trial.font = s.font;
    RECT fmt = formatRect(hwnd, s);
    return columnX(hwnd, trial, trial.buffer.size()) <= fmt.right - fmt.left;
}

int argumentIndex(WPARAM wParam)
{
    // Going through SHORT turns 0xFFFF into -1, the value the line messages treat as "current".
    return static_cast<SHORT>(wParam);
}

LPCSTR textArgument(LPARAM lParam)
{
    auto text = reinterpret_cast<LPCSTR>(lParam);
    return text ? text : "";
}

LRESULT getText(const EditState& s, WPARAM size, LPARAM lParam)
{
    auto buffer = reinterpret_cast<char*>(lParam);
    // A size of 0 must leave here, or size - 1 below would wrap to a huge count.
    if (!buffer || size == 0)
        return 0;
    // One byte is kept for the terminator: size 5 with the text "abcdef" copies "abcd" and returns
    // 4.
    std::size_t count = std::min<std::size_t>(size - 1u, s.buffer.text().size());
    std::memcpy(buffer, s.buffer.text().data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

// EM_SETSEL: start -1 removes the selection; an end past the text (or -1) means its end.
LRESULT onSetSel(HWND hwnd, EditState& s, WPARAM noScroll, LPARAM lParam)
{
    WORD start = LOWORD(lParam);
    WORD end = HIWORD(lParam);
    if (start == 0xFFFF) {
        // Both ends go to the caret, so the selection collapses there and not at its start.
        setSelection(hwnd, s, s.caret, s.caret);
        return TRUE;
    }
    // With ten characters of text, start 2 and end 0xFFFF give anchor 2 and caret 10. Other ends
    // past the text are clamped by setSelection.
    int last = end == 0xFFFF ? s.buffer.size() : end;
    setSelection(hwnd, s, start, last);
    if (!noScroll)
        scrollCaretIntoView(hwnd, s);
    return TRUE;
}

LRESULT onGetSel(const EditState& s)
{
    // Positions beyond 16 bits are held at 0xFFFF; a plain cast would wrap them to small, wrong
    // positions.
    auto word = [](int v) { return static_cast<WORD>(std::min(v, 0xFFFF)); };
    return MAKELONG(word(s.selStart()), word(s.selEnd()));
}

// The line of the caret, or with a selection the line where it starts.
int currentLine(const EditState& s)
{
    return s.buffer.lineOf(s.hasSelection() ? s.selStart() : s.caret);
}

LRESULT onLineIndex(const EditState& s, WPARAM wParam)
{
    int line = argumentIndex(wParam);
    // The caret's own line is used here, even when the selection starts on an earlier one. A line
    // outside the text gives -1.
    if (line == -1)
        line = s.buffer.lineOf(s.caret);
    return line >= 0 && line < s.buffer.lineCount() ? s.buffer.lineStart(line) : -1;
}

LRESULT onLineFromChar(const EditState& s, WPARAM wParam)
{
    int index = argumentIndex(wParam);
    return index == -1 ? currentLine(s) : s.buffer.lineOf(s.buffer.clamp(index));
}

// With -1: the characters of the selection's lines that lie outside the selection.
LRESULT onLineLength(const EditState& s, WPARAM wParam)
{
    int index = argumentIndex(wParam);
    if (index != -1)
        return s.buffer.lineLength(s.buffer.lineOf(s.buffer.clamp(index)));
    // For "hello\r\nworld" with 2 to 9 selected, two characters lie before the selection and 7 + 5
    // - 9 = 3 after it, so the result is 5.
    int first = s.buffer.lineOf(s.selStart());
    int last = s.buffer.lineOf(s.selEnd());
    int before = s.selStart() - s.buffer.lineStart(first);
    int after = s.buffer.lineStart(last) + s.buffer.lineLength(last) - s.selEnd();
    return before + after;
}

// EM_GETLINE: the buffer's first word holds its size; the line is copied without terminator.
LRESULT onGetLine(const EditState& s, WPARAM wParam, LPARAM lParam)
{
    auto buffer = reinterpret_cast<char*>(lParam);
    int line = argumentIndex(wParam);
    if (!buffer || line < 0 || line >= s.buffer.lineCount())
        return 0;
    // The size has to be read first, since the copied line overwrites the same bytes. Copying it
    // out with memcpy also avoids relying on the buffer's alignment.
    WORD size;
    std::memcpy(&size, buffer, sizeof size);
    std::string_view text = s.buffer.line(line);
    std::size_t count = std::min<std::size_t>(size, text.size());
    std::memcpy(buffer, text.data(), count);
    return static_cast<LRESULT>(count);
}

LRESULT onGetRect(HWND hwnd, const EditState& s, LPARAM lParam)
{
    if (auto rect = reinterpret_cast<RECT*>(lParam))
        *rect = formatRect(hwnd, s);
    return 0;
}

void onLimitText(EditState& s, WPARAM limit)
{
    // Zero lifts the limit as far as an int allows. Text already longer than a new limit is kept;
    // only later user input is cut.
    s.limit = limit == 0 ? INT_MAX : limit;
}

void onSetReadOnly(HWND hwnd, WPARAM readOnly)
{
    DWORD style = editStyle(hwnd);
    // The flag lives only in the window style, where isReadOnly looks it up, so there is no second
    // copy to keep in step.
    style = readOnly ? (style | ES_READONLY) : (style & ~ES_READONLY);
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
    redrawEdit(hwnd);
}

// Multi-line edits want every key, except Enter when they lack ES_WANTRETURN (it then
// belongs to the dialog's default button). lParam may point to the message in question.
LRESULT dialogCode(HWND hwnd, const EditState& s, LPARAM lParam)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!s.buffer.multiline())
        return code;
    auto msg = reinterpret_cast<const MSG*>(lParam);
    // Without a message in lParam this is false, and a multi-line edit then asks for all keys.
    bool isReturn = msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) && msg->wParam == VK_RETURN;
    if (isReturn && !(editStyle(hwnd) & ES_WANTRETURN))
        return code;
    return code | DLGC_WANTALLKEYS;
}

void onFocus(HWND hwnd, EditState& s, bool focused)
{
    s.focused = focused;
    if (focused) {
        // The caret must exist before it can be placed, and it is shown only once it stands in the
        // right spot. It is one pixel wide and as tall as a text line.
        CreateCaret(hwnd, 0, 1, editLineHeight(hwnd, s));
        updateCaret(hwnd, s);
        ShowCaret(hwnd);
    } else {
        // Losing the focus also ends a mouse selection, so that the edit does not keep the capture
        // and go on selecting.
        endMousePress(hwnd, s.tracking);
        DestroyCaret();
    }
    redrawEdit(hwnd);
    notifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT onCreate(HWND hwnd, EditState& s, const CREATESTRUCT* cs)
{
    // The buffer is rebuilt here because the style decides its mode, and that must be settled
    // before setText, which normalizes line breaks only in multi-line mode. No EN_CHANGE is sent
    // for this first text.
    s.buffer = EditBuffer((editStyle(hwnd) & ES_MULTILINE) != 0);
    s.buffer.setText(cs && cs->lpszName ? cs->lpszName : "");
    mirrorText(hwnd, s);
    redrawEdit(hwnd);
    return 0;
}

LRESULT onSetText(HWND hwnd, EditState& s, LPARAM lParam)
{
    setEditText(hwnd, s, textArgument(lParam));
    return TRUE;
}

void onSetFont(HWND hwnd, EditState& s, WPARAM font, LPARAM redraw)
{
    setFont(hwnd, s.font, font, redraw);
    // A caret keeps the height it was created with, so a focused edit needs a new one to match the
    // font's line height. The scroll below then places the view by the new measurements.
    if (s.focused) {
        DestroyCaret();
        CreateCaret(hwnd, 0, 1, editLineHeight(hwnd, s));
        ShowCaret(hwnd);
    }
    scrollCaretIntoView(hwnd, s);
    redrawEdit(hwnd);
}

LRESULT editMessage(HWND hwnd, EditState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case EM_GETSEL: return onGetSel(s);
    case EM_SETSEL: return onSetSel(hwnd, s, wParam, lParam);
    case EM_GETRECT: return onGetRect(hwnd, s, lParam);
    case EM_SCROLLCARET: scrollCaretIntoView(hwnd, s); return TRUE;
    case EM_GETMODIFY: return s.modified;
    case EM_SETMODIFY: s.modified = wParam != 0; return 0;
    case EM_GETLINECOUNT: return s.buffer.lineCount();
    case EM_LINEINDEX: return onLineIndex(s, wParam);
    case EM_LINELENGTH: return onLineLength(s, wParam);
    case EM_REPLACESEL: replaceSelection(hwnd, s, textArgument(lParam), false); return 0;
    case EM_GETLINE: return onGetLine(s, wParam, lParam);
    case EM_LIMITTEXT: onLimitText(s, wParam); return 0;
    case EM_LINEFROMCHAR: return onLineFromChar(s, wParam);
    case EM_GETFIRSTVISIBLELINE: return s.firstLine;
    case EM_SETREADONLY: onSetReadOnly(hwnd, wParam); return TRUE;
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

LRESULT editWindowMessage(HWND hwnd, EditState& s, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE: return onCreate(hwnd, s, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_PAINT: paintEdit(hwnd, s); return 0;
    // TRUE reports the background as dealt with, so no default erasing takes place before
    // WM_PAINT.
    case WM_ERASEBKGND: return TRUE;
    case WM_SIZE: scrollCaretIntoView(hwnd, s); redrawEdit(hwnd); return 0;
    case WM_SETTEXT: return onSetText(hwnd, s, lParam);
    case WM_GETTEXT: return getText(s, wParam, lParam);
    case WM_GETTEXTLENGTH: return s.buffer.size();
    case WM_SETFONT: onSetFont(hwnd, s, wParam, lParam); return 0;
    case WM_GETFONT: return s.font;
    case WM_ENABLE: redrawEdit(hwnd); return 0;
    case WM_SETFOCUS: onFocus(hwnd, s, true); return 0;
    case WM_KILLFOCUS: onFocus(hwnd, s, false); return 0;
    case WM_CHAR: editChar(hwnd, s, wParam); return 0;
    case WM_KEYDOWN: editKeyDown(hwnd, s, wParam); return 0;
    case WM_LBUTTONDOWN: editButtonDown(hwnd, s, lParam); return 0;
    case WM_LBUTTONDBLCLK: editDoubleClick(hwnd, s, lParam); return 0;
    case WM_MOUSEMOVE: editMouseMove(hwnd, s, lParam); return 0;
    case WM_LBUTTONUP: editButtonUp(hwnd, s); return 0;
    case WM_VSCROLL: editScroll(hwnd, s, true, wParam, lParam); return 0;
    case WM_HSCROLL: editScroll(hwnd, s, false, wParam, lParam); return 0;
    case WM_CUT: editCut(hwnd, s); return 0;
    case WM_COPY: editCopy(hwnd, s); return 0;
    case WM_PASTE: editPaste(hwnd, s); return 0;
    case WM_CLEAR: editClear(hwnd, s); return 0;
    case WM_GETDLGCODE: return dialogCode(hwnd, s, lParam);
    // What is not a general window message is tried as an edit message, and from there falls
    // through to DefWindowProc.
    default: return editMessage(hwnd, s, msg, wParam, lParam);
    }
}

} // namespace

bool replaceSelection(HWND hwnd, EditState& s, std::string_view text, bool byUser)
{
    // Normalizing comes first, so that the limit and the new caret position count line breaks as
    // the buffer stores them, two characters each.
    std::string insert = s.buffer.normalize(text);
    // The selected text is about to go, so its length counts as free. With limit 10, 8 characters
    // and 3 of them selected, the room is 10 - (8 - 3) = 5. It can be negative when the text
    // already exceeds the limit, hence the max below.
    int room = s.limit - (s.buffer.size() - (s.selEnd() - s.selStart()));
    if (byUser && static_cast<int>(insert.size()) > room) {
        insert.resize(static_cast<std::size_t>(std::max(0, room)));
        // The cut may fall between "\r" and "\n"; a lone "\r" would not be counted as a line end
        // by the buffer, so it is dropped.
        if (!insert.empty() && insert.back() == '\r')
            insert.pop_back();
        notifyParent(hwnd, EN_MAXTEXT);
    }
    // An empty insertion still goes on when there is a selection, which is how text gets deleted.
    if (insert.empty() && !s.hasSelection())
        return false;
    // Unlike the limit, which shortens the insertion, a line too wide for the control rejects it
    // whole. Text from EM_REPLACESEL passes neither test.
    if (byUser && !fitsWithoutScrolling(hwnd, s, insert)) {
        notifyParent(hwnd, EN_MAXTEXT);
        return false;
    }
    int position = s.selStart() + static_cast<int>(insert.size());
    s.buffer.replace(s.selStart(), s.selEnd(), insert);
    // Both ends land behind the inserted text: replacing 2 to 5 with "ab" leaves the caret at 4.
    // This must precede textChanged, which scrolls to the caret.
    s.anchor = s.caret = position;
    s.modified = true;
    textChanged(hwnd, s);
    return true;
}

void setEditText(HWND hwnd, EditState& s, std::string_view text)
{
    // The program's text is taken whole, without the limit or width tests. The selection and
    // scroll offsets are reset because they refer to the old text, and EN_CHANGE is still sent.
    s.buffer.setText(text);
    s.anchor = s.caret = 0;
    s.firstLine = 0;
    s.xOffset = 0;
    s.modified = false;
    textChanged(hwnd, s);
}

void setSelection(HWND hwnd, EditState& s, int anchor, int caret)
{
    anchor = s.buffer.clamp(anchor);
    caret = s.buffer.clamp(caret);
    if (anchor == s.anchor && caret == s.caret)
        return;
    // A repaint is due if a selection was visible before or will be now. A bare caret move from 3
    // to 4 changes no highlighting, so only the caret is updated.
    bool redraw = s.hasSelection() || anchor != caret;
    s.anchor = anchor;
    s.caret = caret;
    if (redraw)
        redrawEdit(hwnd);
    updateCaret(hwnd, s);
}

void moveCaret(HWND hwnd, EditState& s, int position, bool extend)
{
    // When not extending, both ends take the new position, which drops the selection. The scroll
    // runs even if nothing moved, so a caret scrolled out of sight comes back.
    setSelection(hwnd, s, extend ? s.anchor : position, position);
    scrollCaretIntoView(hwnd, s);
}

WNDPROC editWindowProc()
{
    // The template binds this file's state table to its handler, so handlers run only for a window
    // that has state.
    return stateProc<states, editWindowMessage>;
}

} // namespace win16::user::controls
