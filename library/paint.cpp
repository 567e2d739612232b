// Coloured fields: filled, opaque text, or horizontal and vertical percentage bars.
#include "paint.h"

#include "edges.h"
#include "layout_math.h"
#include "spec.h"
#include "state.h"
#include "statusctl.h"
#include "win16.h"

#include <algorithm>
#include <cstring>

namespace keltaris {
namespace {

constexpr int kFieldMargin = 2;

enum class PaintMode { Opaque, Fill, HorizontalBar, VerticalBar };

// The high four bits choose the mode and anything unlisted is opaque; the low bits play no part
// here.
PaintMode modeOf(BYTE mode)
{
    switch (mode >> 4) {
    case 0x2:
        return PaintMode::Fill;
    case 0x3:
        return PaintMode::HorizontalBar;
    case 0x4:
        return PaintMode::VerticalBar;
    default:
        return PaintMode::Opaque;
    }
}

// Rounds down for negative values too: -3 gives -2, where plain division would give -1.
int floorHalf(int value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

// The bar's DC with the bar's font and a text colour selected, restored when done.
class FieldDC {
public:
    // The members are initialised in the order they are declared, so dc_ must stay ahead of font_
    // and colour_, which both use it.
    FieldDC(HWND bar, COLORREF textColour)
        : bar_(bar), dc_(GetDC(bar)), font_(SelectObject(dc_, static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)))),
          colour_(SetTextColor(dc_, textColour))
    {
    }
    ~FieldDC()
    {
        // The old colour and font go back before the release, while the DC is still held.
        SetTextColor(dc_, colour_);
        if (font_)
            SelectObject(dc_, font_);
        ReleaseDC(bar_, dc_);
    }
    FieldDC(const FieldDC&) = delete;
    FieldDC& operator=(const FieldDC&) = delete;

    HDC get() const { return dc_; }

private:
    HWND bar_;
    HDC dc_;
    HGDIOBJ font_;
    COLORREF colour_;
};

void fillSolid(HDC dc, const RECT& rc, COLORREF colour)
{
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rc, brush);
    // The brush was created here and must be deleted; the stock brush in fillGrey must not be.
    DeleteObject(brush);
}

void fillGrey(HDC dc, const RECT& rc)
{
    FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
}

// The part of a length that v percent of it is, kept within the 16-bit coordinate range.
int percentOf(int length, const Decimal& v)
{
    // A length of 200 at 25 percent gives 50; fractions of a pixel are dropped.
    return clampToShort(v.scaledTruncated(length, 100));
}

// Field index lies between edges index and index + 1. With edges 100 and 200 and a spacing of 2,
// field 1 runs from 104 to 198; field 0 has no spacing before it.
RECT fieldRect(HWND bar, int index, const Borders& borders)
{
    const EdgeArray edges(bar);
    RECT client{};
    GetClientRect(bar, &client);
    RECT f{};
    f.left = edges.at(index) + kFieldMargin + (index != 0 ? borders.bs : 0);
    f.top = borders.by + kFieldMargin;
    f.right = edges.at(index + 1) - kFieldMargin;
    f.bottom = client.bottom - kFieldMargin - state().bottomInset;
    return f;
}

POINT textOrigin(HDC dc, const RECT& f)
{
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int x = f.left + (state().bottomInset == 0 ? 1 : 0);
    // In a field 20 high, a font with tmHeight 16, internal leading 3 and no external leading
    // gives 7, halved to 3, so the text starts 1 pixel below the top.
    const int y = f.top + floorHalf((f.bottom - f.top) - (tm.tmHeight + tm.tmExternalLeading) + tm.tmInternalLeading) - 2;
    return POINT{x, y};
}

UINT lengthOf(LPCSTR text)
{
    return static_cast<UINT>(std::min<std::size_t>(std::strlen(text), 0xFFFF));
}

void drawTextTransparent(HDC dc, LPCSTR text, RECT f)
{
    const int mode = SetBkMode(dc, TRANSPARENT);
    DrawText(dc, text, -1, &f, DT_CENTER);
    SetBkMode(dc, mode);
}

// The background is filled first, so the text must be drawn transparent over it and clipped to the
// field.
void paintFill(HDC dc, const RECT& f, COLORREF back, LPCSTR text)
{
    fillSolid(dc, f, back);
    const int mode = SetBkMode(dc, TRANSPARENT);
    const POINT at = textOrigin(dc, f);
    ExtTextOut(dc, at.x, at.y, ETO_CLIPPED, &f, text, lengthOf(text), nullptr);
    SetBkMode(dc, mode);
}

// ETO_OPAQUE fills the whole rectangle with the background colour while drawing the text, so no
// brush is needed.
void paintOpaque(HDC dc, const RECT& f, COLORREF back, LPCSTR text)
{
    const COLORREF previous = SetBkColor(dc, back);
    const POINT at = textOrigin(dc, f);
    ExtTextOut(dc, at.x, at.y, ETO_OPAQUE | ETO_CLIPPED, &f, text, lengthOf(text), nullptr);
    SetBkColor(dc, previous);
}

void paintHorizontalBar(HDC dc, const RECT& f, COLORREF back, const Decimal& v)
{
    // Both rectangles share the boundary at left + filled, so they neither overlap nor leave a
    // gap.
    const int filled = percentOf(f.right - f.left, v);
    fillGrey(dc, RECT{f.left + filled, f.top, f.right, f.bottom});
    fillSolid(dc, RECT{f.left, f.top, f.left + filled, f.bottom}, back);
}

void paintVerticalBar(HDC dc, const RECT& f, COLORREF back, const Decimal& v)
{
    // The coloured part grows upward from the bottom edge: 25 percent of a height of 40 colours
    // the lowest 10 rows.
    const int filled = percentOf(f.bottom - f.top, v);
    fillGrey(dc, RECT{f.left, f.top, f.right, f.bottom - filled});
    fillSolid(dc, RECT{f.left, f.bottom - filled, f.right, f.bottom}, back);
}

} // namespace

void paintField(HWND bar, WPARAM partParam, LPCSTR text)
{
    LibraryState& s = state();
    const int index = partParam & 0xFF;
    const Borders borders = bordersOf(bar);
    const RECT f = fieldRect(bar, index, borders);
    // The mode must be read before the next line masks it out. The masked colour is stored back,
    // so a later call finds mode 0 unless the colour is set again.
    const auto modeByte = static_cast<BYTE>(s.paintTextColour >> 24);
    s.paintTextColour &= 0x00FFFFFF;
    const LPCSTR shown = text ? text : "";

    const FieldDC dc(bar, s.paintTextColour);
    const PaintMode mode = modeOf(modeByte);
    switch (mode) {
    // Fill and opaque draw the text themselves and return; the bars leave the switch to reach the
    // text test below.
    case PaintMode::Fill:
        paintFill(dc.get(), f, s.paintBackColour, shown);
        return;
    case PaintMode::Opaque:
        paintOpaque(dc.get(), f, s.paintBackColour, shown);
        return;
    case PaintMode::HorizontalBar:
        // The text doubles as the percentage: its leading number sets the length of the bar.
        paintHorizontalBar(dc.get(), f, s.paintBackColour, leadingNumber(shown));
        break;
    case PaintMode::VerticalBar:
        paintVerticalBar(dc.get(), f, s.paintBackColour, leadingNumber(shown));
        break;
    }
    // Bit 0 asks for the text on top of a bar: 0x31 draws it, 0x30 leaves the bar bare.
    if (modeByte & 0x01)
        drawTextTransparent(dc.get(), shown, f);
}

void eraseField(HWND bar, int index)
{
    const EdgeArray edges(bar);
    RECT client{};
    GetClientRect(bar, &client);
    const RECT rc{edges.at(index), 1, edges.at(index + 1) + 1, client.bottom};
    const HDC dc = GetDC(bar);
    fillGrey(dc, rc);
    ReleaseDC(bar, dc);
}

} // namespace keltaris
