// The field functions: geometry queries, hit tests, style words and texts, single-text mode.
#include "bar_fixture.h"

#include <string>

namespace {

class KeltarisFields : public BarTest {
protected:
    // The widths 40, 60 and 30 put the edges at 40, 100 and 130; the E field takes the rest up to
    // lastRight, the parent's client width less the horizontal border.
    void SetUp() override
    {
        BarTest::SetUp();
        bar = setBar("L_D_40_zero,L_U_60_one,L_N_30_two,L_D_E_three,");
        ASSERT_NE(bar, 0);
        RECT rc{};
        GetClientRect(parent, &rc);
        lastRight = rc.right - static_cast<int>(KLX_FIELDBORDERX(bar));
    }

    HWND bar = 0;
    int lastRight = 0;
};

// Position i is the right edge of field i - 1, with bx at 0, and an index past the end gives the
// last edge. The width of -2 equals that of 2, while 4 and -32768 name no field and give 0.
TEST_F(KeltarisFields, PositionsAndWidths)
{
    const int bx = static_cast<int>(KLX_FIELDBORDERX(bar));
    EXPECT_EQ(KLX_FIELDCOUNT(bar), 4);
    const struct {
        SHORT index;
        int pos;
    } positions[] = {{0, bx}, {1, 40}, {2, 100}, {3, 130}, {4, lastRight}, {9, lastRight}, {32767, lastRight}};
    for (const auto& p : positions)
        EXPECT_EQ(KLX_FIELDPOS(bar, p.index), p.pos) << p.index;
    const struct {
        SHORT index;
        int width;
    } widths[] = {{0, 40 - bx}, {1, 60}, {2, 30}, {-2, 30}, {3, lastRight - 130}, {4, 0}, {-32768, 0}};
    for (const auto& w : widths)
        EXPECT_EQ(KLX_FIELDWIDTH(bar, w.index), w.width) << w.index;
    // The raw array keeps the control's -1 for the stretching field, where position 4 above gives
    // a pixel value.
    EXPECT_EQ(edgeArray(bar), (std::vector<int>{bx, 40, 100, 130, -1}));
}

// A field owns its right edge but not its left: 40 is still field 0, 41 is field 1, and x equal to
// bx lies before the first field.
TEST_F(KeltarisFields, HitTests)
{
    const int bx = static_cast<int>(KLX_FIELDBORDERX(bar));
    const struct {
        SHORT x;
        int field;
    } cases[] = {{SHORT(bx), -1}, {SHORT(bx + 1), 0}, {40, 0}, {41, 1}, {100, 1}, {101, 2},
                 {131, 3},        {30000, 3},         {-5, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(KLX_FIELDIDX(bar, c.x), c.field) << c.x;
    // The same bar is laid out again with edges at 40 and 100 and no stretching field, so 101 lies
    // beyond the last one.
    setBar("L_D_40,L_D_60,");
    EXPECT_EQ(KLX_FIELDIDX(bar, 100), 1);
    EXPECT_EQ(KLX_FIELDIDX(bar, 101), -1);
    EXPECT_EQ(KLX_FIELDIDX(parent, 10), -1);
}

// Both leadings are added to tmHeight, and the vertical border counts twice, above and below.
// Given a font handle or a stock object number instead of a bar, the function returns the text
// height alone.
TEST_F(KeltarisFields, HeightOfTheBarFontPlusBorders)
{
    const TEXTMETRIC tm = FontMeasure(bar).metrics();
    const int textHeight = tm.tmHeight + tm.tmExternalLeading + tm.tmInternalLeading;
    EXPECT_EQ(KLX_FIELDHEIGHT(bar), textHeight + 2 * KLX_FIELDBORDERY(bar));
    const auto font = static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0));
    EXPECT_EQ(KLX_FIELDHEIGHT(font), textHeight);

    const HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC system{};
    GetTextMetrics(dc, &system);
    DeleteDC(dc);
    EXPECT_EQ(KLX_FIELDHEIGHT(SYSTEM_FONT), system.tmHeight + system.tmExternalLeading + system.tmInternalLeading);
}

TEST_F(KeltarisFields, StyleWordsFromTextsAndNumbers)
{
    // A text gives its letter in upper case, so "u" is stored as 0x55; a plain number such as 0x44
    // is stored as it is.
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, reinterpret_cast<LPARAM>("u")), 0x55);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 1), 0x55);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, 0x44), 0x44);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 1), 0x44);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, reinterpret_cast<LPARAM>("\xe4")), 0x44);
    // Three spellings of -1, at full width, 32 bits and 16 bits, give the same 16-bit word.
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, LPARAM{-1}), -1);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, LPARAM{0xFFFFFFFF}), -1);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, 0xFFFF), -1);
    // Negative numbers, also widened from 16 to 32 bits, are numbers, never text addresses.
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, LPARAM{-2}), -2);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, LPARAM{0xFFFFFFFE}), -2);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 1, LPARAM{0xFFFF8000}), -32768);
    // With four fields the words after them start at index 4, so index 5 and KLX_REC_FLAGS name
    // the same word.
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_FLAGS), 5);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, KLX_REC_FLAGS, 1), 1);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 5), 1);
    EXPECT_EQ(KLX_FIELDSTYLESET(parent, 1, 0x44), 0);
}

TEST_F(KeltarisFields, TextsAndTheirLengths)
{
    EXPECT_EQ(fieldText(bar, 1), "one");
    // The low word is the length, 3 for "one", and the high word the border type, raised for the U
    // in the specification.
    EXPECT_EQ(KLX_TEXTLEN(bar, 1), MAKELONG(3, 0x0200));
    EXPECT_EQ(KLX_TEXTSET(bar, 1, "D", 0, PAINT_PLAIN, "a longer text"), TRUE);
    EXPECT_EQ(fieldText(bar, 1), "a longer text");
    EXPECT_EQ(borderType(bar, 1), 0x0000);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 1), 'D');
    EXPECT_EQ(KLX_TEXTSET(bar, 2, "N", 0, PAINT_PLAIN, ""), TRUE);
    EXPECT_EQ(fieldText(bar, 2), "");
    const std::string whole(5000, 'x');
    KLX_TEXTSET(bar, 0, " ", 0, PAINT_PLAIN, whole.c_str());
    EXPECT_EQ(fieldText(bar, 0), whole);
}

TEST_F(KeltarisFields, NullTextsReadAsEmpty)
{
    EXPECT_EQ(KLX_TEXTSET(bar, 1, "U", 0, PAINT_PLAIN, nullptr), TRUE);
    EXPECT_EQ(fieldText(bar, 1), "");
    // A null style acts as an empty one: the word becomes 0 and the border none.
    EXPECT_EQ(KLX_TEXTSET(bar, 1, nullptr, 0, PAINT_PLAIN, "t"), TRUE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 1), 0);
    EXPECT_EQ(borderType(bar, 1), 0x0100);
    EXPECT_EQ(KLX_TEXTSET(bar, 2, nullptr, 0x20000000, 0x0000FF, nullptr), TRUE);
    EXPECT_EQ(KLX_TEXTSET(bar, -1, nullptr, 0, 0, nullptr), TRUE);
    EXPECT_EQ(KLX_SET(parent, kBarId, kNotify, 5, 0, 0, nullptr), bar);
}

// The style texts of the editor and the live fields: " C", "DC" and "UC".
TEST_F(KeltarisFields, StyleTextsThatKeepTheTextOrTheBorder)
{
    // The rows depend on their order: " C" keeps the border left by the row before, raised after
    // "UC" and none after "nC". The capital C keeps the text "one"; the lower-case c further down
    // does not.
    const struct {
        const char* style;
        WORD border;
        SHORT word;
    } cases[] = {{"DC", 0x0000, 'D'}, {"UC", 0x0200, 'U'}, {" C", 0x0200, 'U'}, {"nC", 0x0100, 'N'}, {" C", 0x0100, 'N'}};
    for (const auto& c : cases) {
        EXPECT_EQ(KLX_TEXTSET(bar, 1, c.style, PAINT_PLAIN, PAINT_PLAIN, "ignored"), TRUE) << c.style;
        EXPECT_EQ(fieldText(bar, 1), "one") << c.style;
        EXPECT_EQ(borderType(bar, 1), c.border) << c.style;
        EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 1), c.word) << c.style;
    }
    EXPECT_EQ(KLX_TEXTSET(bar, 1, "Dc", PAINT_PLAIN, PAINT_PLAIN, "replaced"), TRUE);
    EXPECT_EQ(fieldText(bar, 1), "replaced");
}

TEST_F(KeltarisFields, SingleTextMode)
{
    // At index -1 the style T switches the single line on, recorded as -1 in the simple word, and
    // x switches it off. A blank sets the line's text, which is read back as part 255.
    EXPECT_EQ(KLX_TEXTSET(bar, -1, "T", 0, 0, nullptr), TRUE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_SIMPLE), -1);
    EXPECT_EQ(KLX_TEXTSET(bar, -1, " ", 0, 0, "help line"), TRUE);
    EXPECT_EQ(fieldText(bar, 255), "help line");

    // Coloured texts wait while the bar shows its single line; plain texts are still stored.
    EXPECT_EQ(KLX_TEXTSET(bar, 2, "D", 0x20000000, 0x0000FF, "red"), 0);
    // The refused call leaves no trace: the word is still N and the text still "two", until the
    // mode is off and the same call succeeds.
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 2), 'N');
    EXPECT_EQ(fieldText(bar, 2), "two");
    EXPECT_EQ(KLX_TEXTSET(bar, 2, " ", 0, PAINT_PLAIN, "plain"), TRUE);
    EXPECT_EQ(fieldText(bar, 2), "plain");

    EXPECT_EQ(KLX_TEXTSET(bar, -1, "x", 0, 0, nullptr), TRUE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_SIMPLE), 0);
    EXPECT_EQ(KLX_TEXTSET(bar, 2, "D", 0x20000000, 0x0000FF, "red"), TRUE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 2), 'D');
    EXPECT_EQ(fieldText(bar, 2), "red");
    EXPECT_EQ(borderType(bar, 2), 0x0000);
}

TEST_F(KeltarisFields, IndicesBeyondTheFieldsReachTheTrailingWords)
{
    // Index 4 has no part, so the result is FALSE, but the style still lands in the record word
    // after the four fields, the notification message.
    EXPECT_EQ(KLX_TEXTSET(bar, 4, "U", 0, PAINT_PLAIN, "x"), FALSE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_NOTIFY_MSG), 'U');
    EXPECT_EQ(KLX_TEXTSET(bar, 5, " ", 0, PAINT_PLAIN, "x"), FALSE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_FLAGS), 5);
    // Parts the control cannot address as fields are never written, whatever the index.
    for (SHORT index : {SHORT{255}, SHORT{256}, SHORT{511}, SHORT{32767}}) {
        // Combined unchecked with the border bits, 256 would address part 0 with no border, hence
        // the look at field 0 below.
        EXPECT_EQ(KLX_TEXTSET(bar, index, " ", 0, PAINT_PLAIN, "spill"), 0) << index;
        EXPECT_EQ(KLX_TEXTSET(bar, index, "D", 0, 0x00FF00, "spill"), 0) << index;
    }
    EXPECT_EQ(fieldText(bar, 0), "zero");
    EXPECT_EQ(borderType(bar, 0), 0x0000);
    EXPECT_EQ(fieldText(bar, 1), "one");
    EXPECT_EQ(fieldText(bar, 255), "");
}

TEST_F(KeltarisFields, EmptyFieldsGiveTheEmptyText)
{
    // Both descriptions split into three tokens, since a separator at the end adds none, so each
    // lacks its text.
    setBar("L_D_10,L_D_10_,");
    EXPECT_EQ(fieldText(bar, 0), "");
    EXPECT_EQ(fieldText(bar, 1), "");
    EXPECT_EQ(fieldText(bar, 7), "");
    EXPECT_EQ(fieldText(parent, 0), "");
}

// A control of another class whose WM_USER + 2 and WM_USER + 7 fill a RECT, as an edit control's
// EM_GETRECT does: the same numbers as SB_GETTEXT and SB_GETBORDERS.
LRESULT rectControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The nonzero length and part count would lead on a query that skipped the class check, and
    // the RECT's 1 to 4 would then show up in place of zeros.
    switch (message) {
    case SB_GETTEXTLENGTH:
        return 1;
    case SB_GETPARTS:
        return 4;
    case SB_GETTEXT:
    case SB_GETBORDERS:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = RECT{1, 2, 3, 4};
        return 1;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Such windows answer nothing to the queries that read into the library's buffers.
TEST_F(KeltarisFields, WindowsThatAreNoBarsAnswerNothing)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = rectControlProc;
    wc.hInstance = instance;
    wc.lpszClassName = "RectControl";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND other = CreateWindow("RectControl", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, parent, 20, instance, nullptr);
    const HWND edit = CreateWindow("Edit", "some text", WS_CHILD | WS_VISIBLE, 0, 30, 80, 20, parent, 21, instance, nullptr);
    // The parent has a bar among its children, yet these queries answer for the window given and
    // not for that bar.
    for (HWND window : {other, edit, parent}) {
        EXPECT_EQ(fieldText(window, 0), "");
        EXPECT_EQ(KLX_FIELDBORDERX(window), 0);
        EXPECT_EQ(KLX_FIELDBORDERY(window), 0);
        EXPECT_EQ(KLX_FIELDSPACE(window), 0);
        EXPECT_EQ(KLX_FIELDPOS(window, 0), 0);
        EXPECT_EQ(KLX_FIELDWIDTH(window, 0), 0);
        EXPECT_EQ(KLX_FIELDIDX(window, 5), -1);
        EXPECT_EQ(KLX_FIELDSTYLEGET(window, 0), 0);
    }
}

TEST_F(KeltarisFields, TheEdgeArrayStaysValidUntilTheNextCall)
{
    // Entry 2 is the right edge of field 1. This pointer is not read after setBar, which calls
    // into the library; -5 then asks for the array just as -1 does.
    const auto* first = reinterpret_cast<const SHORT*>(KLX_FIELDPOS(bar, -1));
    EXPECT_EQ(first[2], 100);
    setBar("L_D_7,");
    const auto* second = reinterpret_cast<const SHORT*>(KLX_FIELDPOS(bar, -5));
    EXPECT_EQ(second[1], 7);
}

} // namespace
