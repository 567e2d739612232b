// The field functions that change and read style words and field texts.
#include "keltaris.h"
#include "paint.h"
#include "record.h"
#include "spec.h"
#include "state.h"
#include "statusctl.h"
#include "win16.h"

#include <commctrl.h>

#include <string>

namespace keltaris {
namespace {

// Marks simple mode in the record, where setFieldText tests for any value but 0, and also serves
// as the nonzero wParam that turns SB_SIMPLE on.
constexpr WORD kSimpleOn = 0xFFFF;
// Clears bits 0x20 and 0x80, so 'd' (0x64) becomes 'D' (0x44). A blank (0x20) becomes 0.
constexpr BYTE kUpperCaseMask = 0x5F;
constexpr WORD kNoBorderLetter = 'N';

// Whether a value carries a text address rather than a 16-bit number: something above the low
// 16 bits, and neither a negative number nor a negative 16-bit number widened to 32 bits
// (0xFFFF8000 to 0xFFFFFFFF), which would otherwise be read as an address and crash.
bool isAddress(LPARAM value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    const bool widenedNegative = bits >= 0xFFFF8000u && bits <= 0xFFFFFFFFu;
    return value > 0 && (bits >> 16) != 0 && !widenedNegative;
}

// The address holds only while the string lives and stays unchanged, which is enough for a
// SendMessage that returns before the string goes.
LPARAM textParam(const std::string& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

// An empty or blank style leaves the mode alone and only writes the simple text. With any other
// style the text is not sent: a capital T turns simple mode on, every other character turns it
// off.
LRESULT setSimpleText(HWND bar, std::string_view style, LPCSTR text)
{
    const char c = style.empty() ? '\0' : style.front();
    if (c == '\0' || c == ' ')
        return SendMessage(bar, SB_SETTEXT, kSimplePart, reinterpret_cast<LPARAM>(text));
    const bool on = c == 'T';
    // As a SHORT the mark is -1, which isAddress refuses because it is not positive.
    // KLX_FIELDSTYLESET then stores its low word, 0xFFFF, instead of following it as a pointer.
    KLX_FIELDSTYLESET(bar, REC_SIMPLE, on ? static_cast<SHORT>(kSimpleOn) : 0);
    return SendMessage(bar, SB_SIMPLE, on ? kSimpleOn : 0, 0);
}

// Sends the text message for a field with the border of its stored style word.
LRESULT sendFieldText(HWND bar, SHORT index, UINT message, const std::string& text)
{
    const auto param = fieldPartParam(styleCode(static_cast<char>(readRecordWord(bar, index) & 0xFF)), index);
    return param ? SendMessage(bar, message, *param, textParam(text)) : 0;
}

// A blank style keeps the stored one, and a second letter C keeps the field's present text in
// place of the given one. The chosen message stays in the library state together with the colours.
LRESULT setFieldText(HWND bar, SHORT index, std::string_view style, COLORREF textColour, COLORREF backColour,
                     LPCSTR text)
{
    LibraryState& s = state();
    const char c = style.empty() ? '\0' : style.front();
    const bool keep = c == ' ';
    const auto letter = static_cast<SHORT>(static_cast<BYTE>(c) & kUpperCaseMask);
    const bool same = readRecordWord(bar, index) == letter;
    // Copied before anything is sent, because KLX_TEXTGET returns the shared buffer that its next
    // call overwrites, and because the field may be emptied below.
    const std::string content =
        style.size() > 1 && style[1] == 'C' ? std::string(reinterpret_cast<LPCSTR>(KLX_TEXTGET(bar, index))) : text;

    if (backColour == PAINT_PLAIN) {
        s.setTextMessage = SB_SETTEXT;
    } else {
        // Nothing has been changed yet when simple mode makes a coloured text give up here.
        if (readRecordWord(bar, REC_SIMPLE) != 0)
            return 0;
        if (!keep && !same) {
            // A changed border is first drawn by the control itself with an empty text.
            // UpdateWindow makes that happen now, so that it cannot later paint over the coloured
            // text.
            if (const auto param = fieldPartParam(styleCode(static_cast<char>(letter)), index)) {
                SendMessage(bar, SB_SETTEXT, *param, 0);
                UpdateWindow(bar);
            }
        }
        s.setTextMessage = MSG_PAINT_FIELD_TEXT;
        s.paintTextColour = textColour;
        s.paintBackColour = backColour;
    }
    // Must come before sendFieldText, which takes the border from the stored word and not from the
    // style given here.
    if (!keep)
        KLX_FIELDSTYLESET(bar, index, reinterpret_cast<LPARAM>(style.data()));
    return sendFieldText(bar, index, s.setTextMessage, content);
}

} // namespace
} // namespace keltaris

using keltaris::fromShort;
using keltaris::readRecordWord;
using keltaris::state;

extern "C" {

// The value is either the address of a style text, of which only the first letter counts ("down"
// stores 'D'), or a number whose low word is stored as it is. Without the record property, or when
// the word cannot be written, the result is 0.
LRESULT KLX_FIELDSTYLESET(HWND bar, SHORT index, LPARAM value)
{
    if (!GetProp(bar, keltaris::kRecordProperty))
        return 0;
    const WORD stored = keltaris::isAddress(value)
                            ? static_cast<BYTE>(*reinterpret_cast<LPCSTR>(value)) & keltaris::kUpperCaseMask
                            : LOWORD(value);
    if (!keltaris::writeRecordWord(bar, index, stored))
        return 0;
    // The index can also name a word that belongs to no field, as REC_SIMPLE does when
    // setSimpleText calls, so the range is checked before erasing.
    if (stored == keltaris::kNoBorderLetter && index >= 0 && index < keltaris::recordFieldCount(bar))
        keltaris::eraseField(bar, index);
    return fromShort(stored);
}

LRESULT KLX_FIELDSTYLEGET(HWND bar, SHORT index)
{
    return fromShort(readRecordWord(bar, index));
}

LRESULT KLX_TEXTSET(HWND bar, SHORT index, LPCSTR style, COLORREF textColour, COLORREF backColour, LPCSTR text)
{
    // A string_view must not be built from a null pointer, so a missing style or text becomes an
    // empty one.
    const std::string_view styleText = style ? style : "";
    const LPCSTR content = text ? text : "";
    if (index < 0)
        return keltaris::setSimpleText(bar, styleText, content);
    return keltaris::setFieldText(bar, index, styleText, textColour, backColour, content);
}

// The returned address points into the library state and is good only until the next call, for
// whichever bar or field that is.
LRESULT KLX_TEXTGET(HWND bar, SHORT index)
{
    // The high word of the answer carries the drawing type, so only the low word is a length.
    const auto length = LOWORD(SendMessage(bar, SB_GETTEXTLENGTH, static_cast<WPARAM>(index), 0));
    std::string& text = state().text;
    // One more byte than the length, for the terminator that the control writes. The buffer is cut
    // back to the text's real end afterwards.
    text.assign(length + 1u, '\0');
    if (length > 0 && keltaris::isStatusClass(bar))
        SendMessage(bar, SB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return reinterpret_cast<LRESULT>(text.c_str());
}

LRESULT KLX_TEXTLEN(HWND bar, SHORT index)
{
    return static_cast<LONG>(SendMessage(bar, SB_GETTEXTLENGTH, static_cast<WPARAM>(index), 0));
}

} // extern "C"
