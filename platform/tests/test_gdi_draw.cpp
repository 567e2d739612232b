// Rectangles, lines, pixels, edges and clipping on the screen.
#include "test_gdi_fixture.h"

#include <climits>
#include <vector>

namespace {

// The count and the bounding box complete each other: 20 * 5 pixels shows how many are painted,
// the box where they are, with the right and bottom edges left out. The brush is passed to
// FillRect without being selected, so it can be deleted straight away.
TEST_F(GdiTest, FillRectCoversExactlyItsRectangle)
{
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT r{10, 20, 30, 25};
    EXPECT_EQ(FillRect(hdc, &r, red), 1);
    EXPECT_EQ(countPixels(RECT{0, 0, 40, 40}, RGB(255, 0, 0)), 20 * 5);
    const RECT box = inkBox(RECT{0, 0, 40, 40});
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 30);
    EXPECT_EQ(box.bottom, 25);
    EXPECT_TRUE(DeleteObject(red));
}

TEST_F(GdiTest, FillRectTakesSystemColourIndexPlusOneAndHollowPaintsNothing)
{
    const RECT r{0, 0, 4, 4};
    // A system colour is passed as its index plus one, so that index 0 doesn't look like a null
    // brush.
    EXPECT_EQ(FillRect(hdc, &r, static_cast<HBRUSH>(COLOR_BTNFACE + 1)), 1);
    EXPECT_EQ(GetPixel(hdc, 1, 1), RGB(192, 192, 192));
    const RECT other{10, 10, 14, 14};
    // The hollow brush is a valid one: both calls report success, yet all 4 * 4 pixels stay white.
    EXPECT_EQ(FillRect(hdc, &other, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 1);
    EXPECT_EQ(FrameRect(hdc, &other, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 1);
    EXPECT_EQ(countPixels(RECT{10, 10, 14, 14}, kWhite), 16);
}

TEST_F(GdiTest, RectangleOutlinesWithPenAndFillsWithBrush)
{
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ oldPen = SelectObject(hdc, blue);
    HGDIOBJ oldBrush = SelectObject(hdc, green);
    // Covers columns 10 to 19 and rows 10 to 15, so (19, 15) is the last pixel of the outline.
    EXPECT_TRUE(Rectangle(hdc, 10, 10, 20, 16));
    EXPECT_EQ(GetPixel(hdc, 10, 10), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(hdc, 19, 15), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(hdc, 15, 13), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(hdc, 20, 16), kWhite); // right and bottom exclusive
    EXPECT_EQ(inkBox(RECT{0, 0, 40, 40}).right, 20);

    // Selecting the hollow brush also takes the green one out of the DC, while the blue pen stays
    // for the next outline.
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(Rectangle(hdc, 30, 10, 40, 16));
    EXPECT_EQ(GetPixel(hdc, 35, 13), kWhite); // hollow inside
    EXPECT_EQ(GetPixel(hdc, 30, 13), RGB(0, 0, 255));

    // The old objects go back in first, because a pen or brush that is still selected in a DC must
    // not be deleted.
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_TRUE(DeleteObject(green));
}

TEST_F(GdiTest, LineToExcludesItsEndPointAndMovesThePosition)
{
    MoveTo(hdc, 5, 5);
    EXPECT_TRUE(LineTo(hdc, 15, 5));
    // Columns 5 to 14 are drawn, ten pixels; the end point at 15 is left for the next line to
    // start on.
    EXPECT_EQ(countPixels(RECT{0, 0, 30, 30}, kBlack), 10);
    EXPECT_EQ(GetPixel(hdc, 5, 5), kBlack);
    EXPECT_EQ(GetPixel(hdc, 15, 5), kWhite);
    EXPECT_TRUE(LineTo(hdc, 15, 15)); // continues from (15,5)
    EXPECT_EQ(GetPixel(hdc, 15, 5), kBlack);
    EXPECT_EQ(GetPixel(hdc, 15, 14), kBlack);
    EXPECT_EQ(GetPixel(hdc, 15, 15), kWhite);
    // MoveTo returns the old position packed in one value, x in the low word and y in the high
    // word. It is the end of the last line, although that pixel was not drawn.
    const DWORD previous = MoveTo(hdc, 0, 0);
    EXPECT_EQ(LOWORD(previous), 15);
    EXPECT_EQ(HIWORD(previous), 15);
}

TEST_F(GdiTest, DiagonalLineIsConnected)
{
    MoveTo(hdc, 0, 0);
    // The line is wider than it is high, so x leads: columns 0 to 19 get one pixel each, and (20,
    // 7) is left out as the end point.
    LineTo(hdc, 20, 7);
    EXPECT_EQ(countPixels(RECT{0, 0, 30, 30}, kBlack), 20); // one pixel per column
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(countPixels(RECT{x, 0, x + 1, 30}, kBlack), 1) << x;
}

TEST_F(GdiTest, AWidePenSweepsItsSquareAlongTheLine)
{
    // Has to hold every line with 2 pixels to spare on all sides, as the squares stamped below are
    // written into the vector without a bounds check. The lines reach from x = 10 to 70 and from y
    // = 5 to 50.
    const RECT area{0, 0, 80, 60};
    // Slanted to the right, slanted back to the left, horizontal and vertical, so that the sweep
    // is tried in different directions.
    const POINT lines[][2] = {{{10, 10}, {60, 40}}, {{60, 45}, {12, 20}}, {{20, 50}, {70, 50}}, {{40, 5}, {40, 45}}};
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::Message() << line[0].x << "," << line[0].y << " to " << line[1].x << "," << line[1].y);
        const RECT all{0, 0, 1024, 768};
        FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // The line is first drawn with the thin pen and read back from the screen. This gives the
        // expected shape without a second line routine in the test.
        MoveTo(hdc, line[0].x, line[0].y);
        LineTo(hdc, line[1].x, line[1].y);
        // Every dot of the thin line stands for a 5 x 5 square of the wide one.
        std::vector<bool> expected(static_cast<std::size_t>(area.right * area.bottom), false);
        // A black dot at (x, y) marks the columns x - 2 to x + 2 and the rows y - 2 to y + 2, the
        // 5 by 5 square centred on it.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (GetPixel(hdc, x, y) == kBlack)
                    for (int sy = y - 2; sy < y + 3; ++sy)
                        for (int sx = x - 2; sx < x + 3; ++sx)
                            expected[static_cast<std::size_t>(sy * area.right + sx)] = true;
        // The thin line has to be wiped first, or it would be counted as part of the wide one.
        FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HPEN wide = CreatePen(PS_SOLID, 5, kBlack);
        HGDIOBJ old = SelectObject(hdc, wide);
        MoveTo(hdc, line[0].x, line[0].y);
        LineTo(hdc, line[1].x, line[1].y);
        SelectObject(hdc, old);
        DeleteObject(wide);
        // The differences are counted and checked once, so that a wrong shape gives one failure
        // and not one for each of up to 4800 pixels.
        int wrong = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                wrong += (GetPixel(hdc, x, y) == kBlack) != expected[static_cast<std::size_t>(y * area.right + x)];
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(GdiTest, APenWiderThanTheScreenDrawsALongLineAtOnce)
{
    // Sums with such a width leave the range of int easily, and a sweep that visits every dot of
    // the square would not finish in a useful time.
    HPEN huge = CreatePen(PS_SOLID, INT_MAX, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(hdc, huge);
    MoveTo(hdc, -32768, -32768);
    EXPECT_TRUE(LineTo(hdc, 32767, 32767));
    // The line runs along x = y, so this pixel lies off its centre and turns blue only through the
    // width of the pen.
    EXPECT_EQ(GetPixel(hdc, 500, 400), RGB(0, 0, 255));
    EXPECT_TRUE(Rectangle(hdc, -32768, -32768, 32767, 32767));
    SelectObject(hdc, old);
    DeleteObject(huge);
}

TEST_F(GdiTest, DottedPenLeavesGaps)
{
    HPEN dots = CreatePen(PS_DOT, 1, kBlack);
    SelectObject(hdc, dots);
    MoveTo(hdc, 0, 0);
    LineTo(hdc, 30, 0);
    // Some pixels inked and some not is enough here; the exact pattern of dots is left open.
    const int inked = countPixels(RECT{0, 0, 30, 1}, kBlack);
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, 30);
    // The stock pen takes the place of the dotted one so that it can be deleted.
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    DeleteObject(dots);
}

TEST_F(GdiTest, SetPixelAndGetPixelRoundTrip)
{
    EXPECT_EQ(SetPixel(hdc, 3, 4, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(hdc, 3, 4), RGB(1, 2, 3));
    // Outside the screen, reading and writing both answer CLR_INVALID and not a colour.
    EXPECT_EQ(GetPixel(hdc, -1, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(hdc, 5000, 0, kBlack), CLR_INVALID);
}

// Shapes, text, lines and icons that run off the screen's edges are cut there.
TEST_F(GdiTest, DrawingBeyondTheScreenIsCut)
{
    const int w = GetDeviceCaps(hdc, HORZRES);
    const int h = GetDeviceCaps(hdc, VERTRES);
    const RECT huge{-100000, -100000, 100000, 100000};
    EXPECT_EQ(FillRect(hdc, &huge, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))), 1);
    EXPECT_EQ(GetPixel(hdc, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(GetPixel(hdc, w - 1, h - 1), RGB(128, 128, 128));
    // For text and icons that hang over an edge, the test asks for success alone; which pixels
    // remain is not checked.
    EXPECT_TRUE(TextOut(hdc, -7, -9, "Edge", 4));
    EXPECT_TRUE(TextOut(hdc, w - 5, h - 5, "Edge", 4));
    EXPECT_TRUE(DrawIcon(hdc, w - 10, h - 10, LoadIcon(0, IDI_HAND)));
    EXPECT_TRUE(DrawIcon(hdc, -20, -20, LoadIcon(0, IDI_HAND)));
    // Both ends lie far off the screen, but the line follows x = y, so (300, 300) has to be on it.
    MoveTo(hdc, -40000, -40000);
    EXPECT_TRUE(LineTo(hdc, 40000, 40000));
    EXPECT_EQ(GetPixel(hdc, 300, 300), kBlack);
    EXPECT_TRUE(Rectangle(hdc, -5, -5, w + 5, h + 5));
    RECT edge{w - 3, h - 3, w + 30, h + 30};
    EXPECT_TRUE(DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT));
    DrawFocusRect(hdc, &edge);
}

TEST_F(GdiTest, TextAndIconsAtTheLimitsOfIntAreCut)
{
    // Opaque text also fills a background box, so the edges of that box have to survive the
    // extreme positions too.
    SetBkMode(hdc, OPAQUE);
    EXPECT_TRUE(TextOut(hdc, INT_MAX, INT_MAX, "Edge", 4));
    EXPECT_TRUE(TextOut(hdc, INT_MIN, INT_MIN, "Edge", 4));
    // Two steps of INT_MAX already add up to more than an int holds, and the two of INT_MIN do the
    // same in the other direction.
    const int far[] = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    EXPECT_TRUE(ExtTextOut(hdc, INT_MAX - 2, 10, 0, nullptr, "Edge", 4, far));
    EXPECT_TRUE(ExtTextOut(hdc, 10, 10, 0, nullptr, "Edge", 4, far));
    // The width of this rectangle doesn't fit in an int, so centring and right alignment can't
    // simply subtract its edges.
    RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_GT(DrawText(hdc, "&Edge", -1, &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
    EXPECT_GT(DrawText(hdc, "&Edge", -1, &all, DT_RIGHT), 0);
    EXPECT_GT(DrawText(hdc, "&Edge", -1, &all, DT_CALCRECT), 0);
    // DT_CALCRECT writes the measured rectangle back into the argument, with the left edge held to
    // the lowest 16-bit value.
    EXPECT_EQ(all.left, -32768);
    EXPECT_GT(all.right, all.left);
    EXPECT_TRUE(DrawIcon(hdc, INT_MAX, INT_MAX, LoadIcon(0, IDI_HAND)));
    EXPECT_TRUE(DrawIcon(hdc, INT_MIN, INT_MIN, LoadIcon(0, IDI_HAND)));
}

TEST_F(GdiTest, FrameRectDrawsOnlyTheBorder)
{
    const RECT r{10, 10, 20, 20};
    EXPECT_EQ(FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
    // A border one pixel wide: two rows of 10 and two columns of 8 between them make 36.
    EXPECT_EQ(countPixels(RECT{0, 0, 30, 30}, kBlack), 36);
    EXPECT_EQ(GetPixel(hdc, 15, 15), kWhite);
}

TEST_F(GdiTest, RaisedAndSunkenEdgesLightTheRightSides)
{
    RECT raised{10, 10, 30, 30};
    // An edge is two pixels deep: the outer ring lies at 10 and 29, the inner one at 11 and 28.
    // The light comes from the upper left, so the sunken edge below swaps the light and dark
    // sides.
    EXPECT_TRUE(DrawEdge(hdc, &raised, EDGE_RAISED, BF_RECT));
    EXPECT_EQ(GetPixel(hdc, 11, 11), kWhite);            // inner highlight, top-left
    EXPECT_EQ(GetPixel(hdc, 29, 20), kBlack);            // outer shadow, right
    EXPECT_EQ(GetPixel(hdc, 28, 20), RGB(128, 128, 128)); // inner shadow, right

    RECT sunken{40, 10, 60, 30};
    // BF_RECT asks for the four sides without the middle, so the inside keeps its white.
    EXPECT_TRUE(DrawEdge(hdc, &sunken, EDGE_SUNKEN, BF_RECT));
    EXPECT_EQ(GetPixel(hdc, 40, 20), RGB(128, 128, 128)); // outer shadow, left
    EXPECT_EQ(GetPixel(hdc, 41, 20), kBlack);             // inner dark, left
    EXPECT_EQ(GetPixel(hdc, 59, 20), kWhite);             // outer highlight, right
    EXPECT_EQ(GetPixel(hdc, 50, 20), kWhite);             // middle untouched
}

TEST_F(GdiTest, FocusRectIsDottedAndUndoesItself)
{
    const RECT r{10, 10, 20, 16};
    DrawFocusRect(hdc, &r);
    const int dots = countPixels(RECT{10, 10, 20, 16}, kBlack);
    // The outline of 10 by 6 has 28 pixels, and a dotted one inks about half of them. The bounds
    // are loose, so the gap at (11, 10) is checked on its own.
    EXPECT_GT(dots, 6);
    EXPECT_LT(dots, 2 * (10 + 6));
    EXPECT_EQ(GetPixel(hdc, 11, 10), kWhite);
    // The dots are drawn by inverting the screen, so a second call with the same rectangle takes
    // them away again.
    DrawFocusRect(hdc, &r);
    EXPECT_EQ(countPixels(RECT{10, 10, 20, 16}, kBlack), 0);
}

TEST_F(GdiTest, IntersectClipRectLimitsDrawingAndRestoreDCLiftsIt)
{
    const int saved = SaveDC(hdc);
    EXPECT_EQ(IntersectClipRect(hdc, 10, 10, 20, 20), SIMPLEREGION);
    RECT box{};
    EXPECT_EQ(GetClipBox(hdc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.bottom, 20);
    const RECT big{0, 0, 40, 40};
    FillRect(hdc, &big, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Of the 40 by 40 fill, the 10 by 10 clip lets 100 pixels through.
    EXPECT_EQ(countPixels(big, kBlack), 100);
    EXPECT_EQ(GetPixel(hdc, 5, 5), CLR_INVALID);

    // The new rectangle is cut with the clip already set, not with the whole screen, so two areas
    // that do not meet leave nothing to draw on.
    EXPECT_EQ(IntersectClipRect(hdc, 30, 30, 40, 40), NULLREGION);
    // Undoes both intersections at once, since the level was saved before the first.
    EXPECT_TRUE(RestoreDC(hdc, saved));
    EXPECT_EQ(GetClipBox(hdc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, GetDeviceCaps(hdc, HORZRES));
    // Readable again, and white: the black fill did not reach it.
    EXPECT_EQ(GetPixel(hdc, 5, 5), kWhite);
}

TEST_F(GdiTest, DrawingIsMarkedDirty)
{
    // Start-up leaves the whole screen dirty; a later fill adds its own rectangle.
    RECT dirty{};
    // Each call hands out one dirty rectangle and forgets it, so the loop empties the store and
    // what comes next belongs to the fill.
    while (win16::gdi::takeDirty(dirty)) {
    }
    const RECT r{100, 50, 110, 60};
    FillRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    ASSERT_TRUE(win16::gdi::takeDirty(dirty));
    EXPECT_EQ(dirty.left, 100);
    EXPECT_EQ(dirty.bottom, 60);
    EXPECT_FALSE(win16::gdi::takeDirty(dirty));
}

TEST_F(GdiTest, RestoreDCRefusesLevelsThatWereNotSaved)
{
    EXPECT_FALSE(RestoreDC(hdc, -1));
    // Levels are counted from 1, and a negative number counts back from the newest, so -1 fails
    // while nothing is saved.
    EXPECT_EQ(SaveDC(hdc), 1);
    EXPECT_EQ(SaveDC(hdc), 2);
    EXPECT_FALSE(RestoreDC(hdc, 3));
    EXPECT_TRUE(RestoreDC(hdc, 1)); // drops both levels
    // With both levels gone there is no newest one left to go back to.
    EXPECT_FALSE(RestoreDC(hdc, -1));
}

TEST_F(GdiTest, SaveDCKeepsColoursAndObjects)
{
    SaveDC(hdc);
    SetTextColor(hdc, RGB(9, 9, 9));
    SetBkMode(hdc, TRANSPARENT);
    SelectObject(hdc, GetStockObject(ANSI_FIXED_FONT));
    RestoreDC(hdc, -1);
    EXPECT_EQ(GetTextColor(hdc), kBlack);
    EXPECT_EQ(GetBkMode(hdc), OPAQUE);
    // SelectObject returns the font that was selected until now, which shows that the restore
    // brought the system font back.
    EXPECT_EQ(SelectObject(hdc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
}

// A window DC as USER makes one: drawing lands at its origin and only inside its visible region.
class WindowDCTest : public GdiTest {
protected:
    void SetUp() override
    {
        GdiTest::SetUp();
        // The visible region is given in screen coordinates: two strips 50 wide and 20 high, with
        // a gap from y = 120 to 130. The handle is just a number that the DC has to hand back.
        windowDC = win16::gdi::createWindowDC(0x1234, POINT{100, 100},
                                              {RECT{100, 100, 150, 120}, RECT{100, 130, 150, 150}});
        ASSERT_NE(windowDC, 0);
    }
    void TearDown() override
    {
        // The window DC is released before the base fixture takes down what lies beneath it.
        win16::gdi::releaseWindowDC(windowDC);
        GdiTest::TearDown();
    }
    HDC windowDC = 0;
};

TEST_F(WindowDCTest, DrawsAtItsOriginClippedToItsVisibleRegion)
{
    // In the DC's own coordinates; with the origin at (100, 100) this is 50 to 300 on the screen,
    // more than the visible strips on every side.
    const RECT all{-50, -50, 200, 200};
    FillRect(windowDC, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(countPixels(RECT{0, 0, 250, 250}, kBlack), 50 * 20 * 2);
    EXPECT_EQ(GetPixel(hdc, 99, 100), kWhite);
    EXPECT_EQ(GetPixel(hdc, 120, 125), kWhite); // the gap between the two visible pieces
    EXPECT_EQ(GetPixel(hdc, 100, 100), kBlack);
    EXPECT_EQ(GetPixel(windowDC, 0, 0), kBlack);
    // This is (120, 125) on the screen, inside the gap, and so it can't be read through this DC.
    EXPECT_EQ(GetPixel(windowDC, 20, 25), CLR_INVALID);
    RECT box{};
    // Two separate strips make a complex region. The box around them is given from the window's
    // origin, so the screen edge 150 becomes 50.
    EXPECT_EQ(GetClipBox(windowDC, &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 50);
    EXPECT_EQ(box.bottom, 50);
    EXPECT_EQ(win16::gdi::windowOfDC(windowDC), 0x1234);
}

TEST_F(WindowDCTest, PaintClipSurvivesRestoreDC)
{
    const int saved = SaveDC(windowDC);
    // The clip is set after the DC was saved, so restoring could be expected to drop it. It has to
    // stay: 100 pixels are painted, where the two strips alone would let 2000 through.
    win16::gdi::clipWindowDC(windowDC, RECT{0, 0, 10, 10});
    RestoreDC(windowDC, saved);
    const RECT all{0, 0, 50, 50};
    FillRect(windowDC, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(countPixels(RECT{0, 0, 250, 250}, kBlack), 100);
}

TEST_F(WindowDCTest, IsReleasedNotDeleted)
{
    // The refusal must leave the DC in working order, as TearDown still has to release it.
    EXPECT_FALSE(DeleteDC(windowDC));
    EXPECT_EQ(GetBkMode(windowDC), OPAQUE);
}

} // namespace
