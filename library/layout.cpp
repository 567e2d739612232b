// LayoutFields: a specification becomes the control's font, parts, texts and the bar's record.
#include "layout.h"

#include "layout_math.h"
#include "record.h"
#include "screendc.h"
#include "spec.h"
#include "state.h"
#include "statusctl.h"
#include "win16.h"

#include <commctrl.h>

#include <span>
#include <vector>

namespace keltaris {
namespace {

// These values are taken as stock font numbers; any other value leaves fontFromArgument to treat
// it as a font handle.
bool isStockFontNumber(HANDLE value)
{
    switch (value) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
        return true;
    default:
        return false;
    }
}

int parentClientRight(HWND bar)
{
    RECT rc{};
    GetClientRect(GetParent(bar), &rc);
    return rc.right;
}

// The record of a layout: the style words, then the notification message, flags and marker.
std::vector<WORD> recordWords(std::span<const FieldSpec> fields, WORD notifyMsg, WORD notifyFlags)
{
    std::vector<WORD> words;
    words.reserve(fields.size() + 3);
    // The style word is the code of the first style character, or 0 for an empty style. The BYTE
    // cast keeps a character above 127 from being sign-extended into the high byte.
    for (const FieldSpec& field : fields)
        words.push_back(field.style.empty() ? 0 : static_cast<BYTE>(field.style.front()));
    words.push_back(notifyMsg);
    words.push_back(notifyFlags);
    words.push_back(0);
    return words;
}

void setFieldTexts(HWND bar, std::span<const FieldSpec> fields)
{
    std::string text;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // The loop ends at the first field without a part parameter, so no later field gets a text
        // either.
        const auto param = fieldPartParam(styleCode(fields[k].style), static_cast<int>(k));
        if (!param)
            break;
        // SB_SETTEXT reads up to a terminating zero, which a string_view does not promise, hence
        // the copy.
        text.assign(fields[k].text);
        SendMessage(bar, SB_SETTEXT, *param, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

} // namespace

HFONT fontFromArgument(HANDLE value)
{
    // A window handle is tested first, so a value that is both a window and a stock number yields
    // the window's font.
    if (IsWindow(value))
        return static_cast<HFONT>(SendMessage(value, WM_GETFONT, 0, 0));
    if (isStockFontNumber(value))
        return static_cast<HFONT>(GetStockObject(value));
    return value;
}

void layoutFields(HWND bar, WORD notifyMsg, WORD notifyFlags, SHORT rightEdge, HANDLE font,
                  std::string_view specification)
{
    LibraryState& s = state();
    HFONT f = fontFromArgument(font);
    // This also covers a window that answers WM_GETFONT with 0.
    if (!f)
        f = s.defaultFont;
    // The font must be set before the borders and texts are measured, as the edges are computed
    // for it.
    SendMessage(bar, WM_SETFONT, f, FALSE);
    SendMessage(bar, WM_SIZE, 0, 0);

    const Borders borders = bordersOf(bar);
    s.bottomInset = borders.bx != 0 ? 2 : 0;

    std::vector<FieldSpec> fields = parseSpecification(specification);
    // Cutting here keeps edges, texts and style words to the same number of fields.
    if (fields.size() > static_cast<std::size_t>(kMaxParts))
        fields.resize(kMaxParts);

    const ScreenDC dc(f);
    LayoutMetrics metrics{borders.bx, borders.by, borders.bs, dc.metrics().tmAveCharWidth};
    // With a parent 640 wide and bx 2, a rightEdge of 0 gives 638.
    const int right = rightEdge != 0 ? rightEdge : parentClientRight(bar) - borders.bx;
    const std::vector<SHORT> edges =
        computeEdges(fields, metrics, right, [&dc](std::string_view text) { return dc.textWidth(text); });

    setParts(bar, edges);
    setFieldTexts(bar, fields);
    const std::vector<WORD> words = recordWords(fields, notifyMsg, notifyFlags);
    storeRecord(bar, words);
}

} // namespace keltaris
