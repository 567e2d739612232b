// Drawing of the window frame: borders, caption with title and buttons, menu bar, scroll bars.
#include "user/menubar.h"
#include "user/nonclient.h"
#include "user/rect_math.h"
#include "user/scrollbars.h"
#include "win16.h"

#include <algorithm>

namespace win16::user {
namespace {

// A negative height asks CreateFont for the height of the characters, without the internal leading
// that a positive cell height would include.
constexpr int kCaptionFontHeight = -12;

void fill(HDC hdc, const RECT& r, int color)
{
    FillRect(hdc, &r, GetSysColorBrush(color));
}

// LineTo leaves out the end point, so callers pass an end one step beyond the last pixel they
// want. The line takes the pen selected in the DC, which paintFrame has set to black.
void line(HDC hdc, int x0, int y0, int x1, int y1)
{
    MoveToEx(hdc, x0, y0, nullptr);
    LineTo(hdc, x1, y1);
}

// A thickness of 1 is a single line in the window frame colour, and 0 draws nothing. Thicker
// frames get a raised edge, two pixels wide, and the rest is filled with rings one pixel wide: a
// frame of 4 has rings at 2 and 3.
void paintBorders(HDC hdc, const Window& w, const FrameLayout& f)
{
    RECT outer{0, 0, width(w.rect), height(w.rect)};
    if (f.frame == 1) {
        FrameRect(hdc, &outer, GetSysColorBrush(COLOR_WINDOWFRAME));
        return;
    }
    if (f.frame == 0)
        return;
    RECT ring = outer;
    DrawEdge(hdc, &ring, EDGE_RAISED, BF_RECT);
    const int colour = w.ncActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER;
    for (int i = 2; i < f.frame; ++i) {
        RECT r{outer.left + i, outer.top + i, outer.right - i, outer.bottom - i};
        FrameRect(hdc, &r, GetSysColorBrush(colour));
    }
}

void paintCloseGlyph(HDC hdc, RECT r)
{
    // r is a copy, so shrinking it leaves the caller's box as it was. The other glyphs do the
    // same.
    InflateRect(&r, -4, -4);
    // Draws each diagonal twice, one pixel apart, for strokes two pixels thick.
    for (int d = 0; d < 2; ++d) {
        line(hdc, r.left + d, r.top, r.right - 1 + d, r.bottom - 1);
        line(hdc, r.right - 2 + d, r.top, r.left - 1 + d, r.bottom - 1);
    }
}

void paintMaxGlyph(HDC hdc, RECT r)
{
    InflateRect(&r, -4, -4);
    FrameRect(hdc, &r, GetSysColorBrush(COLOR_BTNTEXT));
    // Doubles the top line of the outline, so that it reads as the caption of a small window.
    fill(hdc, RECT{r.left, r.top + 1, r.right, r.top + 2}, COLOR_BTNTEXT);
}

void paintRestoreGlyph(HDC hdc, RECT r)
{
    InflateRect(&r, -4, -4);
    // Two overlapping squares, each two thirds of the glyph: a glyph 8 wide gives squares of 5,
    // one at the top right and one at the bottom left.
    const int size = width(r) * 2 / 3;
    RECT back{r.right - size, r.top, r.right, r.top + size};
    RECT front{r.left, r.bottom - size, r.left + size, r.bottom};
    FrameRect(hdc, &back, GetSysColorBrush(COLOR_BTNTEXT));
    // Filling the front square before outlining it hides the lines of the back one beneath it.
    fill(hdc, front, COLOR_BTNFACE);
    FrameRect(hdc, &front, GetSysColorBrush(COLOR_BTNTEXT));
}

void paintMinGlyph(HDC hdc, RECT r)
{
    InflateRect(&r, -4, -4);
    fill(hdc, RECT{r.left + 1, r.bottom - 2, r.right - 2, r.bottom}, COLOR_BTNTEXT);
}

// The system-menu box: a bar across the middle, as the classic system menu showed it.
void paintSysGlyph(HDC hdc, RECT r)
{
    fill(hdc, r, COLOR_BTNFACE);
    const int mid = (r.top + r.bottom) / 2;
    // The bar is three rows high. The outline takes the first and the last, which leaves one
    // highlighted row in the middle.
    RECT bar{r.left + 3, mid - 1, r.right - 3, mid + 2};
    fill(hdc, bar, COLOR_BTNHIGHLIGHT);
    FrameRect(hdc, &bar, GetSysColorBrush(COLOR_BTNTEXT));
}

// A button the window lacks has an empty box and is skipped, so paintCaption need not test the
// styles. A pressed button gets a sunken edge, and its glyph moves one pixel right and down.
void paintButton(HDC hdc, const RECT& box, bool pressed, void (*glyph)(HDC, RECT))
{
    if (isEmpty(box))
        return;
    fill(hdc, box, COLOR_BTNFACE);
    RECT edge = box;
    DrawEdge(hdc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    glyph(hdc, pressed ? offset(box, 1, 1) : box);
}

void paintTitle(HDC hdc, const Window& w, const FrameLayout& f)
{
    RECT text = f.caption;
    if (!isEmpty(f.sysBox))
        text.left = f.sysBox.right + 2;
    // Taking the minimum over the boxes present finds the leftmost button, whichever of the three
    // the window has.
    for (const RECT* box : {&f.minBox, &f.maxBox, &f.closeBox})
        if (!isEmpty(*box))
            text.right = std::min(text.right, box->left - 2);
    // Returns before the font is created, so nothing needs to be freed on this path.
    if (text.right <= text.left || w.text.empty())
        return;
    HFONT font = CreateFont(kCaptionFontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "System");
    HGDIOBJ old = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(w.ncActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(hdc, w.text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The font must be out of the DC before it is deleted; a selected object cannot be deleted
    // properly.
    SelectObject(hdc, old);
    DeleteObject(font);
}

void paintCaption(HDC hdc, const Window& w, const FrameLayout& f, LRESULT pressed)
{
    if (isEmpty(f.caption))
        return;
    fill(hdc, f.caption, w.ncActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // Fills the row that frameLayout keeps free below the caption rectangle.
    fill(hdc, RECT{f.caption.left, f.caption.bottom, f.caption.right, f.caption.bottom + 1}, COLOR_BTNFACE);
    if (!isEmpty(f.sysBox))
        paintSysGlyph(hdc, f.sysBox);
    paintButton(hdc, f.closeBox, pressed == HTCLOSE, paintCloseGlyph);
    paintButton(hdc, f.maxBox, pressed == HTMAXBUTTON, (w.style & WS_MAXIMIZE) ? paintRestoreGlyph : paintMaxGlyph);
    paintButton(hdc, f.minBox, pressed == HTMINBUTTON, paintMinGlyph);
    // The title comes after the caption fill, which would otherwise cover it.
    paintTitle(hdc, w, f);
}

void paintScrollBars(HDC hdc, const Window& w, const FrameLayout& f)
{
    if (!isEmpty(f.vscroll))
        paintScrollBar(hdc, w, f.vscroll, true);
    if (!isEmpty(f.hscroll))
        paintScrollBar(hdc, w, f.hscroll, false);
    // With both bars shown, the corner square between them belongs to neither and is filled here.
    if (!isEmpty(f.vscroll) && !isEmpty(f.hscroll))
        fill(hdc, RECT{f.vscroll.left, f.hscroll.top, f.vscroll.right, f.hscroll.bottom}, COLOR_BTNFACE);
}

} // namespace

void paintFrame(Window& w, LRESULT pressed)
{
    if (w.style & WS_MINIMIZE)
        return;
    FrameLayout f = frameLayout(w);
    // A window without any of these parts has nothing to draw, so no DC is fetched.
    if (f.frame == 0 && isEmpty(f.caption) && isEmpty(f.menuBar) && isEmpty(f.vscroll) && isEmpty(f.hscroll))
        return;
    // The origin of a window DC is the window's top-left corner, the same as for the rectangles in
    // FrameLayout, so they can be drawn without conversion.
    HDC hdc = GetWindowDC(w.handle);
    if (!hdc)
        return;
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    paintBorders(hdc, w, f);
    paintCaption(hdc, w, f, pressed);
    if (!isEmpty(f.menuBar))
        drawMenuBar(hdc, w, f.menuBar);
    paintScrollBars(hdc, w, f);
    SelectObject(hdc, oldPen);
    ReleaseDC(w.handle, hdc);
}

} // namespace win16::user
