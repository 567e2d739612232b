// Field painting checked by the pixels on the screen: percentage bars, fill and opaque modes,
// the erasing of a field set to "N", and the plain repaint that follows.
#include "bar_fixture.h"

#include <functional>
#include <vector>

namespace {

constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kLightGrey = 0x00C0C0C0;
constexpr COLORREF kBlack = 0x00000000;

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
    const struct {
        COLORREF mode;
        UINT options;
        int bkMode;
    } cases[] = {{PAINT_FILL, ETO_CLIPPED, TRANSPARENT}, {0, ETO_OPAQUE | ETO_CLIPPED, OPAQUE}};
    for (const auto& c : cases) {
        ASSERT_EQ(KLX_TEXTSET(bar, 0, " ", c.mode | kBlack, kGreen, "Tg|"), TRUE);
        std::vector<COLORREF> painted;
        countInside([&painted](int, int, COLORREF colour) { painted.push_back(colour); return true; });

        const HDC dc = GetDC(bar);
        FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        if (c.mode == PAINT_FILL) {
            const HBRUSH green = CreateSolidBrush(kGreen);
            FillRect(dc, &inside, green);
            DeleteObject(green);
        }
        const HGDIOBJ font = SelectObject(dc, static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)));
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        const int room = (inside.bottom - inside.top) - (tm.tmHeight + tm.tmExternalLeading) + tm.tmInternalLeading;
        const int y = inside.top + (room >= 0 ? room / 2 : -((1 - room) / 2)) - 2;
        SetBkMode(dc, c.bkMode);
        SetBkColor(dc, kGreen);
        SetTextColor(dc, kBlack);
        ExtTextOut(dc, inside.left + 1, y, c.options, &inside, "Tg|", 3, nullptr);
        SelectObject(dc, font);
        ReleaseDC(bar, dc);
        std::vector<COLORREF> expected;
        countInside([&expected](int, int, COLORREF colour) { expected.push_back(colour); return true; });
        EXPECT_EQ(painted, expected) << "mode " << std::hex << c.mode;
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

} // namespace
