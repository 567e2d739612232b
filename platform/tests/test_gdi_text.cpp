// Fonts and text: extents against the pixels drawn, metrics, matching, output options, DrawText.
#include "test_gdi_fixture.h"

#include "gdi/fonts.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// The sign of height matters: a negative value asks for a character height, a positive one for the
// height of the whole cell. The caller owns the handle and has to delete it once it is no longer
// selected.
HFONT makeFont(int height, const char* face, int weight = FW_NORMAL, BYTE italic = 0, BYTE underline = 0)
{
    return CreateFont(height, 0, 0, 0, weight, italic, underline, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, face);
}

// A font selected into the test's DC for the length of a test, deleted afterwards.
class FontTest : public GdiTest {
protected:
    // Call this at most once in a test: a second call would overwrite font and previous, and the
    // first font would never be deleted. A failing ASSERT_NE leaves only this function, so the
    // test body goes on after it.
    void use(HFONT f)
    {
        font = f;
        ASSERT_NE(font, 0);
        previous = SelectObject(hdc, font);
    }
    void TearDown() override
    {
        // Tests that never call use() leave font at 0 and must clean up after themselves.
        // Otherwise the previous object goes back first, since DeleteObject refuses a selected
        // font, and the DC is deleted last by the base class.
        if (font != 0) {
            SelectObject(hdc, previous);
            EXPECT_TRUE(DeleteObject(font));
        }
        GdiTest::TearDown();
    }
    // Reads the font selected into hdc at this moment, which need not be the one stored in font.
    // Several tests select others and measure them with this.
    TEXTMETRIC metrics() const
    {
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(hdc, &tm));
        return tm;
    }
    // Gives the name of the face actually chosen, which can differ from the one asked for. The
    // buffer starts zeroed, so the result is an empty string if the call writes nothing.
    std::string face() const
    {
        char name[LF_FACESIZE] = {};
        GetTextFace(hdc, LF_FACESIZE, name);
        return name;
    }
    HFONT font = 0;
    HGDIOBJ previous = 0;
};

// The height goes to CreateFont unchanged, so the cases cover negative character heights, a
// positive cell height and 0, which leaves the size to the layer.
struct ExtentCase {
    const char* face;
    int height;
    int weight;
    const char* text;
};

class TextExtentTest : public FontTest, public ::testing::WithParamInterface<ExtentCase> {};

// The ink of a text lies inside its extent and spans nearly all of its width.
TEST_P(TextExtentTest, MatchesThePixelsDrawn)
{
    const ExtentCase& c = GetParam();
    use(makeFont(c.height, c.face, c.weight));
    const int n = static_cast<int>(std::strlen(c.text));
    const DWORD extent = GetTextExtent(hdc, c.text, n);
    // GetTextExtent packs both measures into one DWORD, the width in the low word and the height
    // in the high word.
    const int width = LOWORD(extent);
    const int height = HIWORD(extent);
    ASSERT_TRUE(TextOut(hdc, 20, 30, c.text, n));
    // The text starts at (20, 30), but the search begins at (0, 0) and reaches 20 + width past the
    // expected right end, so ink that strays outside the extent is found too.
    const RECT ink = inkBox(RECT{0, 0, 40 + 2 * width, 60 + 2 * height});
    ASSERT_LT(ink.left, ink.right) << "nothing drawn";
    EXPECT_GE(ink.left, 20);
    EXPECT_GE(ink.top, 30);
    // One pixel of overhang is allowed on the right, and the ink may be up to 4 pixels narrower
    // than the extent for the side bearings. With a width of 80 it must end by 101 and be at least
    // 76 wide.
    EXPECT_LE(ink.right, 20 + width + 1);
    EXPECT_LE(ink.bottom, 30 + height);
    EXPECT_GE(ink.right - ink.left, width - 4);
    EXPECT_EQ(height, metrics().tmHeight);
}

// The last text is split after \xfc because a hex escape takes in each hex digit that follows; "b"
// and "e" would otherwise become part of the character number.
INSTANTIATE_TEST_SUITE_P(Faces, TextExtentTest,
                         ::testing::Values(ExtentCase{"helv", -11, FW_NORMAL, "Statusleiste Feld"},
                                           ExtentCase{"ms sans serif", -13, FW_BOLD, "Hello, World"},
                                           ExtentCase{"courier", -16, FW_NORMAL, "MONO 1234"},
                                           ExtentCase{"tms rmn", 24, FW_NORMAL, "Mixed Qqj"},
                                           ExtentCase{"system", 0, FW_BOLD, "\xc4rger \xfc" "ber \x80"}));

TEST_F(FontTest, MetricsAreConsistent)
{
    use(makeFont(-20, "helv"));
    const TEXTMETRIC tm = metrics();
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    // A request of -20 sets the character height, which is the cell height without the internal
    // leading, so this difference has to be exactly 20.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);
    EXPECT_GT(tm.tmAscent, tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, 4);
    EXPECT_LT(tm.tmAveCharWidth, 16);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
    EXPECT_EQ(HIWORD(GetTextExtent(hdc, "x", 1)), tm.tmHeight);
    // The average width is by definition here the width of "x". The tab stop test further down
    // relies on the same equality.
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "x", 1)), tm.tmAveCharWidth);
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "", 0)), 0);
}

TEST_F(FontTest, NegativeHeightIsCharacterHeightPositiveIsCellHeight)
{
    // Both fonts are managed by hand instead of through use(), which can hold only one. TearDown
    // therefore finds font at 0 and leaves them alone.
    HFONT cell = makeFont(20, "helv");
    HFONT character = makeFont(-20, "helv");
    SelectObject(hdc, cell);
    const TEXTMETRIC byCell = metrics();
    SelectObject(hdc, character);
    const TEXTMETRIC byCharacter = metrics();
    // Takes the second font out of the DC, so that both can be deleted at the end.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    // A positive height is an upper limit for the cell: the result may fall up to 2 pixels short
    // of 20 but must not exceed it.
    EXPECT_LE(byCell.tmHeight, 20);
    EXPECT_GE(byCell.tmHeight, 18);
    EXPECT_EQ(byCharacter.tmHeight - byCharacter.tmInternalLeading, 20);
    EXPECT_GT(byCharacter.tmHeight, byCell.tmHeight);
    DeleteObject(cell);
    DeleteObject(character);
}

TEST_F(FontTest, TinyRequestsGetTheSmallestClassicSize)
{
    use(makeFont(-8, "helv", FW_BOLD));
    const TEXTMETRIC tm = metrics();
    // The request was for 8 pixels, but character heights below 11 are raised to 11. The weight
    // asked for has to survive that change.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
}

TEST_F(FontTest, UnknownFaceFallsBackToTheSansFace)
{
    HFONT sans = makeFont(-14, "ms sans serif");
    SelectObject(hdc, sans);
    // Face name and metrics are copied out as values, so the reference font can be deleted before
    // use() selects the unknown one.
    const std::string sansFace = face();
    const TEXTMETRIC sansMetrics = metrics();
    // The system font goes back in before the deletion, and so it is also what use() stores as
    // previous.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(sans);
    use(makeFont(-14, "No Such Face At All"));
    EXPECT_EQ(face(), sansFace);
    EXPECT_EQ(metrics().tmHeight, sansMetrics.tmHeight);
    // A fallback that matched by name only but had no glyphs would measure 0 here.
    EXPECT_NE(LOWORD(GetTextExtent(hdc, "abc", 3)), 0);
}

TEST_F(FontTest, InstalledFaceIsFoundByName)
{
    // This needs DejaVu Serif to be available to the font lookup on the machine that runs the
    // test; otherwise a fallback name comes back and the comparison fails.
    use(makeFont(-14, "DejaVu Serif"));
    EXPECT_EQ(face(), "DejaVu Serif");
}

TEST_F(FontTest, ClassicNamesMapToSansSerifAndMonoFaces)
{
    use(makeFont(-14, "courier"));
    // In a fixed-pitch face four narrow letters are as wide as four broad ones. The serif face
    // below must show the opposite.
    EXPECT_EQ(LOWORD(GetTextExtent(hdc, "iiii", 4)), LOWORD(GetTextExtent(hdc, "MMMM", 4)));
    // The bit reads the wrong way round: TMPF_FIXED_PITCH is set for variable pitch, so a
    // fixed-pitch font has it clear.
    EXPECT_EQ(metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    HFONT serif = makeFont(-14, "tms rmn");
    SelectObject(hdc, serif);
    const std::string serifFace = face();
    EXPECT_LT(LOWORD(GetTextExtent(hdc, "iiii", 4)), LOWORD(GetTextExtent(hdc, "MMMM", 4)));
    // Going back to the fixture's font serves two ends: face() now reads the courier match, and
    // the serif font is free to be deleted.
    SelectObject(hdc, font);
    EXPECT_NE(face(), serifFace);
    DeleteObject(serif);
}

TEST_F(FontTest, BoldAndItalicChangeTheGlyphs)
{
    HFONT regular = makeFont(-16, "helv");
    HFONT bold = makeFont(-16, "helv", FW_BOLD);
    HFONT italic = makeFont(-16, "helv", FW_NORMAL, 1);
    // Counts the white pixels left in a strip of 200 by 30, so more ink gives a smaller number.
    // Counting white instead of black also takes in grey edge pixels as ink. The font stays
    // selected afterwards, so the caller has to replace it before deleting.
    const auto inkOf = [&](HFONT f, int y) {
        SelectObject(hdc, f);
        TextOut(hdc, 10, y, "Mmm", 3);
        return countPixels(RECT{0, y, 200, y + 30}, kWhite);
    };
    const int regularWhite = inkOf(regular, 0);
    // Row 40 lies below the first strip, which ends at row 30, so the two samples do not mix.
    // Heavier strokes must leave fewer white pixels.
    EXPECT_LT(inkOf(bold, 40), regularWhite);
    SelectObject(hdc, italic);
    EXPECT_NE(metrics().tmItalic, 0);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    for (HFONT f : {regular, bold, italic})
        DeleteObject(f);
}

struct DecorationCase {
    BYTE underline;
    BYTE strikeOut;
    bool belowBaseline; // where the full-width line must be
};

class DecorationTest : public FontTest, public ::testing::WithParamInterface<DecorationCase> {};

// A line across the whole text, under the baseline for underline, above it for strikeout.
TEST_P(DecorationTest, DrawsALineAcrossTheText)
{
    const DecorationCase& c = GetParam();
    use(CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, c.underline, c.strikeOut, 0, 0, 0, 0, 0, "helv"));
    SetBkMode(hdc, TRANSPARENT);
    // The gap in "_ _" is the point: the underscores alone never fill a row, so a row that is
    // black over the whole width can only come from the decoration line.
    const int width = LOWORD(GetTextExtent(hdc, "_ _", 3));
    TextOut(hdc, 10, 10, "_ _", 3);
    const TEXTMETRIC tm = metrics();
    EXPECT_EQ(tm.tmUnderlined, c.underline);
    EXPECT_EQ(tm.tmStruckOut, c.strikeOut);
    // The baseline lies tmAscent below the top of the cell. With an ascent of 15 and a height of
    // 19, an underline is looked for in rows 25 to 28 and a strikeout in rows 10 to 24.
    const int top = c.belowBaseline ? 10 + tm.tmAscent : 10;
    const int bottom = c.belowBaseline ? 10 + tm.tmHeight : 10 + tm.tmAscent;
    int fullRows = 0;
    for (int y = top; y < bottom; ++y)
        fullRows += countPixels(RECT{10, y, 10 + width, y + 1}, kBlack) == width ? 1 : 0;
    // The thickness of the line is left open; one complete row is enough.
    EXPECT_GE(fullRows, 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, DecorationTest,
                         ::testing::Values(DecorationCase{1, 0, true}, DecorationCase{0, 1, false}));

TEST_F(FontTest, StockFontsDiffer)
{
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    const TEXTMETRIC system = metrics();
    EXPECT_GE(system.tmWeight, FW_BOLD);
    // Set means variable pitch, so the system font is proportional, while the three fixed fonts
    // below must have the bit clear.
    EXPECT_NE(system.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    for (int fixed : {SYSTEM_FIXED_FONT, ANSI_FIXED_FONT, OEM_FIXED_FONT}) {
        SelectObject(hdc, GetStockObject(fixed));
        EXPECT_EQ(metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << fixed;
        // Equal widths for narrow and broad letters confirm by measurement what the pitch bit
        // claims.
        EXPECT_EQ(LOWORD(GetTextExtent(hdc, "il", 2)), LOWORD(GetTextExtent(hdc, "WM", 2))) << fixed;
    }
    SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
    EXPECT_LT(metrics().tmHeight, system.tmHeight);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
}

TEST_F(GdiTest, OpaqueModeFillsTheCellAndTransparentDoesNot)
{
    SetBkColor(hdc, RGB(0, 255, 0));
    TextOut(hdc, 10, 10, "ab", 2);
    const DWORD extent = GetTextExtent(hdc, "ab", 2);
    // The green cell is probed at its first and last pixel. The extent is exclusive, so the pixel
    // at 10 + width already belongs to the untouched white.
    EXPECT_EQ(GetPixel(hdc, 10, 10), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(hdc, 10 + LOWORD(extent) - 1, 10 + HIWORD(extent) - 1), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(hdc, 10 + LOWORD(extent), 10), kWhite);
    SetBkMode(hdc, TRANSPARENT);
    // The second text is 40 rows lower, so the search from row 50 does not run into the green cell
    // drawn before.
    TextOut(hdc, 10, 50, "ab", 2);
    EXPECT_EQ(countPixels(RECT{0, 50, 100, 80}, RGB(0, 255, 0)), 0);
}

TEST_F(GdiTest, ExtTextOutOpaqueFillsTheRectangle)
{
    SetBkColor(hdc, RGB(255, 0, 0));
    // Transparent mode makes sure that the red comes from ETO_OPAQUE and its rectangle, not from
    // the background mode of the text.
    SetBkMode(hdc, TRANSPARENT);
    const RECT r{10, 10, 60, 40};
    EXPECT_TRUE(ExtTextOut(hdc, 12, 12, ETO_OPAQUE, &r, "x", 1, nullptr));
    EXPECT_EQ(GetPixel(hdc, 10, 10), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(hdc, 59, 39), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(hdc, 60, 40), kWhite);
    // The rectangle has 50 * 30 = 1500 pixels. If all of them were still red, the fill would have
    // covered the letter or the letter would be missing.
    EXPECT_NE(countPixels(r, RGB(255, 0, 0)), 50 * 30); // the text is on top
}

TEST_F(GdiTest, ExtTextOutClippedStaysInsideTheRectangle)
{
    const RECT r{10, 10, 30, 20};
    const char text[] = "A long text that does not fit";
    // The text starts at (5, 5), above and to the left of the rectangle, and runs far past its
    // right edge, so clipping is tried on several sides at once. The length leaves out the
    // terminating zero.
    EXPECT_TRUE(ExtTextOut(hdc, 5, 5, ETO_CLIPPED, &r, text, sizeof text - 1, nullptr));
    const RECT ink = inkBox(RECT{0, 0, 300, 60});
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.right, 30);
    EXPECT_LE(ink.bottom, 20);
    EXPECT_LT(ink.left, ink.right);
}

TEST_F(GdiTest, ExtTextOutTakesCharacterAdvances)
{
    SetBkMode(hdc, TRANSPARENT);
    // The second "l" starts 40 pixels after the first, at x = 50, so the ink spans at least 40.
    // With their normal advances two such narrow letters would stay well below that.
    const int dx[] = {40, 40};
    ExtTextOut(hdc, 10, 10, 0, nullptr, "ll", 2, dx);
    const RECT ink = inkBox(RECT{0, 0, 200, 60});
    EXPECT_GE(ink.right - ink.left, 40);
}

enum class Place { Left, Centre, Right };

struct AlignCase {
    UINT format;
    Place where;
};

class DrawTextAlignTest : public GdiTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(DrawTextAlignTest, PlacesTheLine)
{
    const AlignCase& c = GetParam();
    RECT r{100, 100, 300, 140};
    const int width = LOWORD(GetTextExtent(hdc, "Wide", 4));
    const int height = HIWORD(GetTextExtent(hdc, "Wide", 4));
    // Under the default opaque mode the whole text cell turns blue, so inkBox returns the cell
    // itself and not just the outline of the letters. That allows exact comparisons below.
    SetBkColor(hdc, RGB(0, 0, 255));
    // The return value is the height of the text, also when the line is centred or set at the
    // bottom of the rectangle.
    EXPECT_EQ(DrawText(hdc, "Wide", -1, &r, c.format), height);
    const RECT cell = inkBox(RECT{90, 90, 310, 150});
    // The rectangle is 200 wide: a text of width 36 would start at 100, at 300 - 36 = 264, or
    // centred at 100 + 164 / 2 = 182.
    const int left = c.where == Place::Left ? 100 : c.where == Place::Right ? 300 - width : 100 + (200 - width) / 2;
    EXPECT_EQ(cell.left, left);
    EXPECT_EQ(cell.right, left + width);
    // The rectangle is 40 high: a line of height 16 would start at 100 + 24 / 2 = 112 when centred
    // and at 140 - 16 = 124 at the bottom.
    const int top = (c.format & DT_VCENTER) ? 100 + (40 - height) / 2 : (c.format & DT_BOTTOM) ? 140 - height : 100;
    EXPECT_EQ(cell.top, top);
}

INSTANTIATE_TEST_SUITE_P(Formats, DrawTextAlignTest,
                         ::testing::Values(AlignCase{DT_LEFT | DT_SINGLELINE, Place::Left},
                                           AlignCase{DT_CENTER | DT_SINGLELINE, Place::Centre},
                                           AlignCase{DT_RIGHT | DT_SINGLELINE, Place::Right},
                                           AlignCase{DT_CENTER | DT_VCENTER | DT_SINGLELINE, Place::Centre},
                                           AlignCase{DT_LEFT | DT_BOTTOM | DT_SINGLELINE, Place::Left}));

TEST_F(GdiTest, DrawTextUnderlinesTheMnemonic)
{
    SetBkMode(hdc, TRANSPARENT);
    RECT plain{10, 10, 200, 40};
    DrawText(hdc, "File", -1, &plain, DT_SINGLELINE);
    RECT marked{10, 50, 200, 80};
    DrawText(hdc, "&File", -1, &marked, DT_SINGLELINE);
    // Same glyphs, plus an underline under the "F" only.
    const int widthF = LOWORD(GetTextExtent(hdc, "F", 1));
    // Both areas have the same size and hold the same letters, 40 rows apart, so the letters
    // cancel out and the difference is the underline alone.
    const int extra = countPixels(RECT{0, 50, 200, 80}, kBlack) - countPixels(RECT{0, 10, 200, 40}, kBlack);
    // The extra pixels must lie between half and the full width of "F", which rules out a line
    // under the whole word and one that is more than slightly thick.
    EXPECT_GE(extra, widthF / 2);
    EXPECT_LE(extra, widthF);
    EXPECT_LE(inkBox(RECT{0, 50, 200, 80}).right, inkBox(RECT{0, 10, 200, 40}).right);

    RECT literal{10, 90, 200, 120};
    // DT_CALCRECT draws nothing and writes the measured size back into the rectangle. A doubled
    // ampersand stands for one literal sign, so the width is that of "A&B".
    DrawText(hdc, "A&&B", -1, &literal, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(literal.right - literal.left, LOWORD(GetTextExtent(hdc, "A&B", 3)));
    RECT kept{10, 90, 200, 120};
    // DT_NOPREFIX turns the ampersand rule off, so both signs count towards the width.
    DrawText(hdc, "A&&B", -1, &kept, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    EXPECT_EQ(kept.right - kept.left, LOWORD(GetTextExtent(hdc, "A&&B", 4)));
}

TEST_F(GdiTest, DrawTextCalcRectMeasuresLinesAndWordBreaks)
{
    const int lineHeight = HIWORD(GetTextExtent(hdc, "x", 1));
    RECT two{0, 0, 500, 0};
    // The line feed breaks the text without DT_WORDBREAK, and the right edge shrinks from 500 to
    // the width of the longer line.
    EXPECT_EQ(DrawText(hdc, "first\nsecond line", -1, &two, DT_CALCRECT), 2 * lineHeight);
    EXPECT_EQ(two.right, LOWORD(GetTextExtent(hdc, "second line", 11)));
    EXPECT_EQ(two.bottom, 2 * lineHeight);

    const int ave = LOWORD(GetTextExtent(hdc, "x", 1));
    RECT tabbed{0, 0, 500, 0};
    DrawText(hdc, "a\tb", -1, &tabbed, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // Tab stops stand every 8 average widths, and "a" is narrower than that, so "b" starts at the
    // first stop. With an average of 7 that is x = 56.
    EXPECT_EQ(tabbed.right, 8 * ave + LOWORD(GetTextExtent(hdc, "b", 1)));

    const int wordWidth = LOWORD(GetTextExtent(hdc, "word word", 9));
    RECT narrow{0, 0, wordWidth, 0};
    // The width fits exactly two words, so four words must give two lines. A break that demanded
    // one pixel more would put each word on its own line.
    EXPECT_EQ(DrawText(hdc, "word word word word", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 2 * lineHeight);
    EXPECT_LE(narrow.right, wordWidth);
}

TEST_F(GdiTest, DrawTextClipsToItsRectangleUnlessNoClip)
{
    RECT r{10, 10, 25, 30};
    // Clipping is the default: the rectangle is only 15 pixels wide and the text is cut at x = 25.
    DrawText(hdc, "Far too long for it", -1, &r, DT_SINGLELINE);
    EXPECT_LE(inkBox(RECT{0, 0, 300, 60}).right, 25);
    RECT free{10, 40, 25, 60};
    DrawText(hdc, "Far too long for it", -1, &free, DT_SINGLELINE | DT_NOCLIP);
    // The search starts at row 40, below the first rectangle, so the ink found past x = 25 can
    // only come from the DT_NOCLIP call.
    EXPECT_GT(inkBox(RECT{0, 40, 300, 80}).right, 25);
}

TEST_F(GdiTest, TextCallsRefuseBadArguments)
{
    EXPECT_FALSE(TextOut(hdc, 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOut(hdc, 0, 0, "abc", -2));
    EXPECT_FALSE(TextOut(0x7777, 0, 0, "abc", 3));
    EXPECT_EQ(GetTextExtent(0, "abc", 3), 0u);
    EXPECT_EQ(DrawText(hdc, "abc", -1, nullptr, 0), 0);
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextMetrics(GetStockObject(SYSTEM_FONT), &tm));
    // A null text is accepted as long as the count is 0, since no character is read then.
    EXPECT_TRUE(TextOut(hdc, 0, 0, nullptr, 0));
}

} // namespace

namespace {

// A huge request is held to the largest size instead of asking for glyphs of unbounded size.
TEST_F(FontTest, HugeRequestsAreHeldToTheLargestSize)
{
    use(makeFont(-30000, "helv"));
    const TEXTMETRIC tm = metrics();
    // The limit applies to the character height without internal leading: a request for 30000 ends
    // at 400.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 400);
    EXPECT_TRUE(TextOut(hdc, 0, 0, "W", 1));
    // A broad letter of that size leaves far more than 1000 black pixels, so this shows that the
    // glyph was really drawn and not merely measured.
    EXPECT_GT(countPixels(RECT{0, 0, 400, 400}, kBlack), 1000);
}

} // namespace

namespace {

// The pixels one character leaves, drawn alone at a fixed place.
std::vector<COLORREF> picture(HDC hdc, const char* c)
{
    const RECT area{0, 0, 40, 40};
    // Clearing first makes the result depend on this one character only. The picture stays on the
    // screen afterwards, which the umlaut check uses.
    FillRect(hdc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOut(hdc, 5, 5, c, 1);
    std::vector<COLORREF> out;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            out.push_back(GetPixel(hdc, x, y));
    // The 1600 colours run row by row, so two results are equal exactly when the pictures match
    // pixel for pixel.
    return out;
}

// Bytes are code page 1252: 0x80 is the euro sign, unassigned bytes share the missing-glyph box.
TEST_F(GdiTest, AnsiBytesShowTheirCharacters)
{
    const std::vector<COLORREF> euro = picture(hdc, "\x80");
    // 0x81 serves as the reference for the missing-glyph box; 0x8d is unassigned as well and must
    // look the same.
    const std::vector<COLORREF> unassigned = picture(hdc, "\x81");
    EXPECT_EQ(picture(hdc, "\x8d"), unassigned);
    EXPECT_NE(euro, unassigned);
    EXPECT_NE(picture(hdc, "\x9c"), unassigned); // oe ligature
    // The return value is dropped on purpose: the call clears the area and draws, and inkBox then
    // reads the screen.
    picture(hdc, "a");
    const RECT plain = inkBox(RECT{0, 0, 40, 40});
    picture(hdc, "\xe4");
    const RECT umlaut = inkBox(RECT{0, 0, 40, 40});
    // The dots of 0xE4 rise above the plain "a", while both letters stand on the same baseline.
    EXPECT_LT(umlaut.top, plain.top);
    EXPECT_EQ(umlaut.bottom, plain.bottom);
}

} // namespace

namespace {

struct Request {
    int height;
    int weight;
    BYTE underline;
};

// Gives the realised font by reference, because the tests below compare addresses to see what is
// shared. The lookup result is dereferenced directly, so the handle must belong to a live font.
win16::gdi::RealFont& realised(HFONT font)
{
    return win16::gdi::realise(*win16::gdi::lookup<win16::gdi::Font>(font));
}

// Requests that realise the same face at the same pixel size draw from one glyph cache; a
// different size or weight has its own.
TEST_F(GdiTest, RequestsThatRealiseTheSameSizeShareTheirGlyphs)
{
    // The probe finds out which cell height belongs to a character height of 20. The second case
    // then asks for that cell height as a positive number and must arrive at the same size.
    HFONT probe = makeFont(-20, "helv");
    SelectObject(hdc, probe);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(hdc, &tm));
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    DeleteObject(probe);
    struct Case {
        Request a;
        Request b;
        bool shared;
    };
    const Case cases[] = {
        {{-4, FW_NORMAL, 0}, {-9, FW_NORMAL, 0}, true},          // both held to the smallest size
        {{-20, FW_NORMAL, 0}, {tm.tmHeight, FW_NORMAL, 0}, true}, // character and cell height
        {{-20, FW_NORMAL, 0}, {-20, FW_NORMAL, 1}, true},         // an underline is no other glyph
        {{-20, FW_NORMAL, 0}, {-21, FW_NORMAL, 0}, false},
        {{-20, FW_NORMAL, 0}, {-20, FW_BOLD, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.height << " " << c.b.height);
        HFONT a = makeFont(c.a.height, "helv", c.a.weight, 0, c.a.underline);
        HFONT b = makeFont(c.b.height, "helv", c.b.weight, 0, c.b.underline);
        // The addresses of the glyphs are compared, not their contents: one address means one
        // cache, while equal pictures in two caches would not count as shared.
        EXPECT_EQ(&realised(a).glyph('A') == &realised(b).glyph('A'), c.shared);
        // Sharing glyphs must not blur the requests: in the third case both fonts use the same
        // glyphs, yet the second still reports its underline.
        EXPECT_EQ(realised(b).metrics().tmUnderlined, c.b.underline);
        DeleteObject(a);
        DeleteObject(b);
    }
}

// Fonts realised for requests no longer in use are kept for a while, not for ever: after many
// other requests a new one for the same realises afresh, unless it was asked for meanwhile.
TEST_F(GdiTest, TheFontCacheDropsRequestsLeastRecentlyUsed)
{
    for (bool keptInUse : {true, false}) {
        SCOPED_TRACE(keptInUse);
        // This handle is deleted only at the end of the round, after the last use of before, which
        // refers to the font realised for it.
        HFONT first = makeFont(-20, "courier");
        win16::gdi::RealFont& before = realised(first);
        // Heights 12 to 311 make 300 different requests, enough to push an unused entry out of the
        // cache.
        for (int height = 12; height < 312; ++height) {
            HFONT other = makeFont(-height, "helv");
            realised(other);
            DeleteObject(other);
            if (keptInUse) {
                // A new handle with the same description counts as a use of the old entry, so the
                // cache goes by the request and not by the handle.
                HFONT again = makeFont(-20, "courier");
                realised(again);
                DeleteObject(again);
            }
        }
        HFONT later = makeFont(-20, "courier");
        // In the first round the repeated requests kept the entry, so the address is the same. In
        // the second it was dropped, and the later request gets another object.
        EXPECT_EQ(&realised(later) == &before, keptInUse);
        EXPECT_EQ(&realised(later).glyph('A'), &before.glyph('A')) << "the face at its size is still shared";
        DeleteObject(later);
        DeleteObject(first);
    }
}

} // namespace
