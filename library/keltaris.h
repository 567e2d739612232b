// KELTARIS: multi-field status bars described by one short text.
//
// The library turns the layer's status window (class "msctls_statusbar") into a bar of fields
// laid out from a field specification, reports mouse and key activity on the bar as
// notification messages posted to the bar, paints single fields in colour or as percentage
// bars, and offers functions to read the fields' geometry and to set and read their texts and
// border styles.
//
// Every function returns an LRESULT: a 32-bit result sign-extended (16-bit results, such as
// handles, indices and counts, are sign-extended from 16 bits), or the address of a text or
// array in a buffer of the library. Such a buffer stays valid only until the next call into the
// library: copy it at once. A null text argument reads as the empty text.
//
// Field specification language
// ----------------------------
// A specification is a sequence of field descriptions, each ended by "," (a missing final ","
// is supplied; ",," holds an empty description, which is a field too). A description is a
// sequence of tokens separated by "_": anchor, style, width, text; further tokens are ignored
// and a missing token is empty.
//   anchor  "R" or "r": the field and every field after it are right-anchored; anything else
//           ("L" by convention): left-anchored.
//   style   first character, case ignored: "D" sunken border, "U" raised border, anything else
//           ("N" by convention, or empty): no border.
//   width   exactly "E": the field reaches the right edge of the window.
//           exactly "." with a text: the pixel width of the text in the bar's font, plus
//           (by + bs + 3) with (bx, by, bs) the control's borders.
//           any other token containing ".": the leading number times the font's average
//           character width, truncated, plus (by + bs + 3).
//           anything else: the leading number of pixels, truncated (0 when there is none;
//           negative widths move the running position backwards).
//   text    the field's first text; it cannot contain "," or "_".
// Left-anchored fields are laid out from the left edge. Right-anchored fields are laid out
// from the right edge (taken in by by when bx is 0 and the rightmost field is wider than 0),
// the rightmost first; the last left-anchored field (or field 0 when the first field is
// right-anchored) fills the space between the two groups. Edges are 16-bit values: edges
// outside -32768..32767 are clamped. The status window holds at most 256 parts and can address
// the texts of fields 0 to 254 only (part 255 is its single-text part): fields after the 256th
// are not laid out, and field 255 gets no text.
//
// Example: "L_D_48_,L_U_32._,L_N_12._,L_D_E_," is a sunken 48-pixel field, a raised field of
// 32 average characters, a borderless field of 12 characters and a sunken field to the edge.
//
// Notifications
// -------------
// A bar laid out with a notification message m (0x0415 .. 0x7FFF; anything else switches
// notifications off) posts m to itself for every mouse message (0x0200 .. 0x0209) and key-down
// on it: wParam = the mouse or key message's wParam, lParam = MAKELONG(field index or -1, kind),
// where kind is the causing message's number, or 0x0111 for a click. Flags:
//   NOTIFY_CLICK (1)     a left-button release over the field of the preceding press is a click.
//   NOTIFY_DBLCLICK (2)  a left double-click is a click (only without NOTIFY_CLICK).
//   NOTIFY_FOCUS (4)     after a click the bar takes the focus; the space key on the focused bar
//                        is a click on the field of the last left-button press.
// Mouse and key-down messages never reach the status window itself.
//
// Field painting
// --------------
// KLX_TEXTSET with a background colour other than 0xFFFFFFFF paints the field once, right
// after its text is stored, by the mode in the top byte of the text colour (the low 24 bits are
// the RGB text colour):
//   0x20..0x2F  fill the field with the background colour, text drawn transparently on it.
//   0x30..0x3F  horizontal percentage bar: the text is a number v; the left v % of the field
//               in the background colour, the rest light grey (0xC0C0C0).
//   0x40..0x4F  vertical percentage bar: the lower v % in the background colour.
//   bit 0       with a bar mode: the text is drawn centred over the bar as well.
//   other       the text drawn on the background colour over the whole field.
// The colours are not kept: the next plain repaint of the field shows its plain text again.
#pragma once

#include "win16/types.h"

// Notification flags of KLX_SET.
constexpr WORD NOTIFY_CLICK = 0x0001;
constexpr WORD NOTIFY_DBLCLICK = 0x0002;
constexpr WORD NOTIFY_FOCUS = 0x0004;

// Painting modes in the top byte of KLX_TEXTSET's text colour.
constexpr COLORREF PAINT_FILL = 0x20000000;
constexpr COLORREF PAINT_HBAR = 0x30000000;
constexpr COLORREF PAINT_VBAR = 0x40000000;
constexpr COLORREF PAINT_SHOWTEXT = 0x01000000;
// A background colour that means plain text, painted by the status window.
constexpr COLORREF PAINT_PLAIN = 0xFFFFFFFF;

// Record indices of KLX_FIELDSTYLEGET and KLX_FIELDSTYLESET beside the fields 0 .. n - 1.
constexpr SHORT KLX_REC_NOTIFY_MSG = -1;
constexpr SHORT KLX_REC_FLAGS = -2;
constexpr SHORT KLX_REC_SIMPLE = -3;

#pragma GCC visibility push(default)
extern "C" {

// Library frame ----------------------------------------------------------------------------

// The library's exit procedure, run by the layer when a program releases the library: deletes
// the default field font when no program uses the library any more. Returns 1.
LRESULT WEP(SHORT exitKind);

// The library's instance handle in the low word, 0 in the high word.
LRESULT KLX_INSTANCE();

// The directory of a module's file, ending in exactly one "/", as the address of a text of the
// library. A module running inside the development environment (file name containing
// "KORAWIN") gives the current directory instead. The whole directory is returned however long.
LRESULT NAME_DIR(HANDLE module);

// Sets the window's style to the given one (0: writes the current style back unchanged).
// Returns the previous style.
LRESULT WINDOW_REDRAW(HWND window, DWORD style);

// The bar found from a window: the window itself if it is a bar, the first bar among a parent's
// children, or the first bar among the following siblings of another child. 0 if none.
LRESULT KLX_HWNDFIND(HWND window);

// The window itself if its class name begins with "msctls_" (case ignored), else 0.
LRESULT KLX_HWNDIS(HWND window);

// Releases the record of the bar found from a window (as KLX_HWNDFIND finds it). Returns the
// record's handle, 0 when there was none or no bar was found. The bar itself stays.
LRESULT KLX_FREE(HWND window);

// Bars ---------------------------------------------------------------------------------------

// Creates or reuses the bar of a parent and lays it out.
//   parent       the parent window, or a bar, or a sibling of a bar.
//   id           the bar's control identifier: a bar found with this nonzero identifier is
//                reused, otherwise a new bar is created (none for id 0).
//   notifyMsg    the notification message (see above), notifyFlags its flags.
//   rightEdge    where the right-anchored fields end; 0: the parent's client width minus bx.
//   font         a window (its font), a stock font number (10 to 14, 16), a font handle, or 0
//                (a reused bar's own font; the library's bold 13-pixel font otherwise).
//   specification  the field specification; an empty one keeps the bar's layout as it is.
// Returns the bar, or 0.
LRESULT KLX_SET(HWND parent, WORD id, WORD notifyMsg, WORD notifyFlags, SHORT rightEdge, HANDLE font,
                LPCSTR specification);

// Has the bar found from a window fit itself to its parent again (posts WM_SIZE to it).
// Returns 1, or the result of the latest KLX_FREE.
LRESULT KELTARIS(HWND window);

// The window procedure that KLX_SET installs on its bars; programs do not call it.
LRESULT KELTARIS_CB(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Field geometry -----------------------------------------------------------------------------

// The number of fields (parts) of a bar.
LRESULT KLX_FIELDCOUNT(HWND bar);
// The bar's horizontal border width (left edge of field 0), vertical border width, and the
// spacing between fields; 0 for a window that is not a bar.
LRESULT KLX_FIELDBORDERX(HWND bar);
LRESULT KLX_FIELDBORDERY(HWND bar);
LRESULT KLX_FIELDSPACE(HWND bar);

// The height a bar needs for a font: tmHeight + tmExternalLeading + tmInternalLeading of the
// font (of a window, a stock font number or a font handle) plus twice the vertical border width
// when the argument is a bar.
LRESULT KLX_FIELDHEIGHT(HANDLE windowOrFont);

// index >= 0: the left edge of field index; for index >= n the right edge of the last field
// (a field reaching the window's edge ends at the parent's client width minus bx).
// index < 0: the address of the library's array of n + 1 SHORT values: bx, then the right
// edges of the fields as the bar reports them (-1 for a field reaching the window's edge).
LRESULT KLX_FIELDPOS(HWND bar, SHORT index);

// The width of field |index|; 0 when there is no such field.
LRESULT KLX_FIELDWIDTH(HWND bar, SHORT index);

// The field that contains the client x coordinate, or -1 (x on or left of the left border, or
// right of the last field, or a window that is not a bar). A field's right edge belongs to it.
LRESULT KLX_FIELDIDX(HWND bar, SHORT x);

// Field styles and texts -----------------------------------------------------------------------

// Stores a field's style word: value is either a text (its first character, upper-cased for
// "a".."z", is stored) or a 16-bit number stored as it is. A value counts as a text when any bit
// above its low 16 is set and it is neither negative nor a negative 16-bit number widened to 32
// bits (0xFFFF8000 to 0xFFFFFFFF, 0xFFFFFFFF among them). Storing "N" erases the field's
// border. index -1, -2, -3 (and n, n + 1, n + 2; larger indices are taken as n + 2) address the
// notification message, the flags and the single-text marker. Returns the value stored
// (sign-extended), 0 when the bar has no record.
LRESULT KLX_FIELDSTYLESET(HWND bar, SHORT index, LPARAM value);

// The style word of a field (indices as for KLX_FIELDSTYLESET); 0 when the bar has no record.
LRESULT KLX_FIELDSTYLEGET(HWND bar, SHORT index);

// Sets a field's text and border.
//   index < 0    the bar's single-text line: style " " or "" sets its text, "T" switches the
//                single-text mode on, any other style switches it off. Colours are not used.
//   index >= 0   style's first character: "D", "U", "N" (case ignored) the new border, " " keeps
//                the border; a second character "C" keeps the field's current text.
//                backColour 0xFFFFFFFF: plain text, painted by the status window. Otherwise the
//                field is painted at once with the colours (see Field painting); while the bar
//                is in single-text mode such a call does nothing and returns 0.
// Returns the result of the last message sent to the bar (TRUE on success), or 0.
LRESULT KLX_TEXTSET(HWND bar, SHORT index, LPCSTR style, COLORREF textColour, COLORREF backColour, LPCSTR text);

// The address of a copy of a field's text in a buffer of the library (the empty text for an
// empty field).
LRESULT KLX_TEXTGET(HWND bar, SHORT index);

// The length of a field's text in the low word, its border type in the high word.
LRESULT KLX_TEXTLEN(HWND bar, SHORT index);

} // extern "C"
#pragma GCC visibility pop
