// Field painting checked by the pixels on the screen: percentage bars, fill and opaque modes,
// the erasing of a field set to "N", and the plain repaint that follows.
#include "bar_fixture.h"

#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kLightGrey = 0x00C0C0C0;
constexpr COLORREF kBlack = 0x00000000;

// The pixels of a rectangle of a bar's client area, row by row.
std::vector<COLORREF> pixelsOf(HWND bar, const RECT& r)
{
    std::vector<COLORREF> pixels;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            POINT pt{x, y};
            ClientToScreen(bar, &pt);
            pixels.push_back(Win16ScreenPixel(pt.x, pt.y));
        }
    }
    return pixels;
}

// Draws a text in black into a field's inside F as a field text: from x, centred vertically
// by the bar font's metrics and clipped to F, on the background colour (filled first for the
// transparent mode, drawn by ExtTextOut for the opaque one).
void drawFieldText(HWND bar, const RECT& f, int x, COLORREF back, bool opaque, const char* text)
{
    const HDC dc = GetDC(bar);
    const HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &f, opaque ? static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)) : brush);
    DeleteObject(brush);
    const HGDIOBJ font = SelectObject(dc, static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const int room = (f.bottom - f.top) - (tm.tmHeight + tm.tmExternalLeading) + tm.tmInternalLeading;
    const int y = f.top + (room >= 0 ? room / 2 : -((1 - room) / 2)) - 2;
    SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
    SetBkColor(dc, back);
    SetTextColor(dc, kBlack);
    ExtTextOut(dc, x, y, opaque ? ETO_OPAQUE | ETO_CLIPPED : ETO_CLIPPED, &f, text,
               static_cast<UINT>(std::strlen(text)), nullptr);
    SelectObject(dc, font);
    ReleaseDC(bar, dc);
}

class KeltarisPaint : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        // Field 0 is 104 pixels wide, so that its painted inside is 100 pixels wide.
        bar = setBar("L_D_104_plain,L_D_60_next,L_D_E,");
        ASSERT_NE(bar, 0);
        RECT client{};
        GetClientRect(bar, &client);
        inside = RECT{static_cast<int>(KLX_FIELDPOS(bar, 0)) + 2, static_cast<int>(KLX_FIELDBORDERY(bar)) + 2,
                      static_cast<int>(KLX_FIELDPOS(bar, 1)) - 2, client.bottom - 2};
        ASSERT_EQ(inside.right - inside.left, 100);
        ASSERT_GT(inside.bottom, inside.top);
    }

    COLORREF pixel(int x, int y) const
    {
        const POINT pt = onBar(bar, x, y);
        return Win16ScreenPixel(pt.x, pt.y);
    }

    // Pixels of the painted inside that the predicate of (x, y, colour) rejects.
    int countInside(const std::function<bool(int, int, COLORREF)>& accept) const
    {
        int rejected = 0;
        for (int y = inside.top; y < inside.bottom; ++y) {
            for (int x = inside.left; x < inside.right; ++x)
                rejected += accept(x, y, pixel(x, y)) ? 0 : 1;
        }
        return rejected;
    }

    HWND bar = 0;
    RECT inside{};
};

TEST_F(KeltarisPaint, HorizontalBarOfAQuarterWithoutText)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_HBAR | kBlack, kRed, "25"), TRUE);
    const int split = inside.left + 25;
    auto expected = [split](int x, int, COLORREF c) { return c == (x < split ? kRed : kLightGrey); };
    EXPECT_EQ(countInside(expected), 0);
    pumpMessages();
    EXPECT_EQ(countInside(expected), 0);
}

TEST_F(KeltarisPaint, HorizontalBarWithItsTextOnTop)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_HBAR | PAINT_SHOWTEXT | kBlack, kRed, "25"), TRUE);
    const int split = inside.left + 25;
    const int bottomRow = inside.bottom - 1;
    EXPECT_EQ(pixel(inside.left, bottomRow), kRed);
    EXPECT_EQ(pixel(split - 1, bottomRow), kRed);
    EXPECT_EQ(pixel(split, bottomRow), kLightGrey);
    EXPECT_EQ(pixel(inside.right - 1, bottomRow), kLightGrey);
    const int textPixels = countInside([](int, int, COLORREF c) { return c == kRed || c == kLightGrey; });
    EXPECT_GT(textPixels, 0);
    // The text is centred: none of it in the outer quarters of the field.
    EXPECT_EQ(countInside([&](int x, int, COLORREF c) {
                  return (x > inside.left + 20 && x < inside.right - 20) || c == kRed || c == kLightGrey;
              }),
              0);
}

TEST_F(KeltarisPaint, VerticalBarOfAHalf)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_VBAR | kBlack, kBlue, "50"), TRUE);
    const int height = inside.bottom - inside.top;
    const int split = inside.bottom - height * 50 / 100;
    EXPECT_EQ(countInside([split](int, int y, COLORREF c) { return c == (y >= split ? kBlue : kLightGrey); }), 0);
}

TEST_F(KeltarisPaint, PercentagesOutsideTheRangeStayInsideTheBar)
{
    const COLORREF outside = pixel(inside.right + 3, 1);
    for (const char* value : {"250", "-40", "99999999999999999999", "abc"}) {
        EXPECT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_HBAR | kBlack, kRed, value), TRUE) << value;
        EXPECT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_VBAR | kBlack, kRed, value), TRUE) << value;
    }
    const POINT above = onBar(bar, inside.left, 0);
    EXPECT_NE(Win16ScreenPixel(above.x, above.y - 1), kRed);
    EXPECT_EQ(pixel(inside.right + 3, 1), outside);
}

TEST_F(KeltarisPaint, FillModePaintsTheBackgroundAndTheText)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_FILL | kBlack, kBlue, ""), TRUE);
    EXPECT_EQ(countInside([](int, int, COLORREF c) { return c == kBlue; }), 0);
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_FILL | 0x00FFFFFF, kBlue, "Hi"), TRUE);
    const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
    const int notBlue = countInside([](int, int, COLORREF c) { return c == kBlue; });
    EXPECT_GT(notBlue, 0);
    EXPECT_LT(notBlue, area / 2);
    EXPECT_EQ(fieldText(bar, 0), "Hi");
}

TEST_F(KeltarisPaint, OpaqueTextCoversTheWholeField)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", kBlack, kGreen, "Opaque"), TRUE);
    const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
    const int notGreen = countInside([](int, int, COLORREF c) { return c == kGreen; });
    EXPECT_GT(notGreen, 0);
    EXPECT_LT(notGreen, area / 2);
    EXPECT_EQ(pixel(inside.right - 1, inside.bottom - 1), kGreen);
    EXPECT_NE(pixel(inside.right + 1, inside.bottom - 1), kGreen);
}

// The text of the fill and opaque modes starts one pixel into the field (the control reports no
// horizontal border) and is centred vertically by the font's metrics: the library's field must
// match the same text drawn at that origin.
TEST_F(KeltarisPaint, TextStandsAtTheFieldsTextOrigin)
{
    for (const bool opaque : {false, true}) {
        ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", (opaque ? 0 : PAINT_FILL) | kBlack, kGreen, "Tg|"), TRUE);
        const std::vector<COLORREF> painted = pixelsOf(bar, inside);
        drawFieldText(bar, inside, inside.left + 1, kGreen, opaque, "Tg|");
        EXPECT_EQ(painted, pixelsOf(bar, inside)) << (opaque ? "opaque" : "fill");
    }
}

TEST_F(KeltarisPaint, ANewBorderIsDrawnBeforeTheColours)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, "U", PAINT_FILL | kBlack, kRed, ""), TRUE);
    EXPECT_EQ(borderType(bar, 0), 0x0200);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 0), 'U');
    EXPECT_EQ(countInside([](int, int, COLORREF c) { return c == kRed; }), 0);
}

TEST_F(KeltarisPaint, ColoursAreGoneAfterThePlainRepaint)
{
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_FILL | kBlack, kRed, ""), TRUE);
    InvalidateRect(bar, nullptr, TRUE);
    pumpMessages();
    EXPECT_EQ(countInside([](int, int, COLORREF c) { return c != kRed; }), 0);
}

TEST_F(KeltarisPaint, StyleNErasesTheFieldsBorder)
{
    const int left = static_cast<int>(KLX_FIELDPOS(bar, 1));
    const int right = static_cast<int>(KLX_FIELDPOS(bar, 2));
    RECT client{};
    GetClientRect(bar, &client);
    auto greyRect = [&] {
        int other = 0;
        for (int y = 1; y < client.bottom; ++y) {
            for (int x = left; x <= right; ++x)
                other += pixel(x, y) == kLightGrey ? 0 : 1;
        }
        return other;
    };
    ASSERT_GT(greyRect(), 0);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, reinterpret_cast<LPARAM>("N")), 'N');
    EXPECT_EQ(greyRect(), 0);
    EXPECT_EQ(borderType(bar, 1), 0x0000);
}

// A member of the status family whose control reports a horizontal border of 3 pixels: the
// layout takes no right inset, and painting keeps 2 more pixels off the field's bottom and
// starts the text at the field's left edge.
WNDPROC statusClassProc = nullptr;

LRESULT wideBorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == SB_GETBORDERS && lParam) {
        auto* borders = reinterpret_cast<int*>(lParam);
        borders[0] = 3;
        borders[1] = 2;
        borders[2] = 2;
        return TRUE;
    }
    return CallWindowProc(statusClassProc, hwnd, message, wParam, lParam);
}

class KeltarisPaintWideBorder : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        WNDCLASS status{};
        ASSERT_TRUE(GetClassInfo(0, STATUSCLASSNAME, &status));
        statusClassProc = status.lpfnWndProc;
        WNDCLASS wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = wideBorderProc;
        wc.hInstance = instance;
        wc.lpszClassName = "msctls_wideborder";
        ASSERT_NE(RegisterClass(&wc), 0);
        bar = CreateWindow("msctls_wideborder", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, kBarId, instance, nullptr);
        ASSERT_NE(bar, 0);
    }

    HWND bar = 0;
};

TEST_F(KeltarisPaintWideBorder, NoRightInsetAndTwoPixelsMoreAtTheBottom)
{
    ASSERT_EQ(setBar("L_D_104,R_D_20,"), bar);
    RECT client{};
    GetClientRect(bar, &client);
    EXPECT_EQ(edgeArray(bar), (std::vector<int>{3, kParentWidth - 3 - 20, kParentWidth - 3}));

    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_FILL | kBlack, kRed, ""), TRUE);
    auto at = [this](int x, int y) {
        const POINT pt = onBar(bar, x, y);
        return Win16ScreenPixel(pt.x, pt.y);
    };
    const int top = 2 + 2;
    const int bottom = client.bottom - 2 - 2;
    EXPECT_EQ(at(3 + 2, top), kRed);
    EXPECT_EQ(at(104 - 3, bottom - 1), kRed);
    EXPECT_NE(at(104 - 3, bottom), kRed);
    EXPECT_NE(at(3 + 1, top), kRed);

    // The text starts at the field's left edge, without the pixel that a bar with no
    // horizontal border leaves.
    ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", PAINT_FILL | kBlack, kRed, "|||"), TRUE);
    const RECT inside{3 + 2, top, 104 - 2, bottom};
    const std::vector<COLORREF> painted = pixelsOf(bar, inside);
    drawFieldText(bar, inside, inside.left, kRed, false, "|||");
    EXPECT_EQ(painted, pixelsOf(bar, inside));
}

} // namespace
