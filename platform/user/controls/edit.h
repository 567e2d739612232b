// The "Edit" class's state and the operations its message handlers share.
#pragma once

#include "user/controls/edit_buffer.h"
#include "win16.h"

#include <string_view>

namespace win16::user::controls {

// What an edit accepts from typing and pasting when the program sets no limit.
constexpr int kDefaultEditLimit = 30000;

struct EditState {
    EditBuffer buffer;
    int anchor = 0; // the fixed end of the selection
    int caret = 0;  // the moving end, where the caret stands
    int limit = kDefaultEditLimit;
    bool modified = false;
    HFONT font = 0;
    int firstLine = 0;  // the top visible line (multi-line)
    int xOffset = 0;    // pixels scrolled to the left
    int desiredX = -1;  // the column that Up and Down keep, in pixels; -1: the caret's own
    bool focused = false;
    bool tracking = false; // a mouse selection is under way

    int selStart() const { return anchor < caret ? anchor : caret; }
    int selEnd() const { return anchor < caret ? caret : anchor; }
    bool hasSelection() const { return anchor != caret; }
};

DWORD editStyle(HWND hwnd);
bool isReadOnly(HWND hwnd);

// Text changes. byUser: typing, pasting, cutting (the limit applies, the text is marked
// modified); otherwise the program's EM_REPLACESEL, which also marks it modified.
// Returns false when nothing could be inserted.
bool replaceSelection(HWND hwnd, EditState& s, std::string_view text, bool byUser);
void setEditText(HWND hwnd, EditState& s, std::string_view text);
// Moves the selection; both ends are made valid positions.
void setSelection(HWND hwnd, EditState& s, int anchor, int caret);
void moveCaret(HWND hwnd, EditState& s, int position, bool extend);

// Clipboard commands (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR). A cut removes the text only
// once it is on the clipboard.
bool editCopy(HWND hwnd, const EditState& s);
void editCut(HWND hwnd, EditState& s);
void editPaste(HWND hwnd, EditState& s);
void editClear(HWND hwnd, EditState& s);

// Input.
void editChar(HWND hwnd, EditState& s, WPARAM ch);
void editKeyDown(HWND hwnd, EditState& s, WPARAM vk);
void editButtonDown(HWND hwnd, EditState& s, LPARAM lParam);
void editDoubleClick(HWND hwnd, EditState& s, LPARAM lParam);
void editMouseMove(HWND hwnd, EditState& s, LPARAM lParam);
void editButtonUp(HWND hwnd, EditState& s);

// View: where text lies on the client area, scrolling, caret and painting.
RECT formatRect(HWND hwnd, const EditState& s);
int editLineHeight(HWND hwnd, const EditState& s);
int visibleEditLines(HWND hwnd, const EditState& s);
// Pixel x of a position within its line, from the line's start (not scrolled).
int columnX(HWND hwnd, const EditState& s, int position);
// The position nearest a client point (outside the text: the nearest line and column).
int positionAt(HWND hwnd, const EditState& s, POINT pt);
int positionInLineAt(HWND hwnd, const EditState& s, int line, int x);
void scrollCaretIntoView(HWND hwnd, EditState& s);
void updateCaret(HWND hwnd, const EditState& s);
void redrawEdit(HWND hwnd);
void editScroll(HWND hwnd, EditState& s, bool vertical, WPARAM code, LPARAM lParam);
void paintEdit(HWND hwnd, EditState& s);

} // namespace win16::user::controls
