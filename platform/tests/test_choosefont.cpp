// The font dialog driven by the keyboard and the mouse: where it starts, what it returns, and
// that cancelling changes nothing.
#include "test_choosefont_fixture.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Compares the four fields that carry a choice or flags. The font and the style text lie behind
// pointers, so the tests compare them separately.
bool sameRecord(const CHOOSEFONT& a, const CHOOSEFONT& b)
{
    return a.iPointSize == b.iPointSize && a.rgbColors == b.rgbColors && a.nFontType == b.nFontType &&
           a.Flags == b.Flags;
}

TEST_F(ChooseFontTest, StartsOnTheGivenFontColourAndEffects)
{
    logFont.lfUnderline = 1;
    std::string face, fontStyle, size, colour;
    // Both flags start at the opposite of what is expected, so a step that did not run would fail
    // the test.
    bool underline = false;
    bool strikeout = true;
    // This step reads without giving input; with the steps used up, choose() ends the dialog with
    // Escape.
    choose({[&](HWND dialog) {
        face = selectedText(dialog, IDC_CF_FACE);
        fontStyle = selectedText(dialog, IDC_CF_STYLE);
        size = selectedText(dialog, IDC_CF_SIZE);
        colour = selectedText(dialog, IDC_CF_COLOR);
        underline = checked(dialog, IDC_CF_UNDERLINE);
        strikeout = checked(dialog, IDC_CF_STRIKEOUT);
    }});
    EXPECT_EQ(face, "Helv");
    EXPECT_EQ(fontStyle, "Bold"); // the LOGFONT's weight, not the style text's "Regular"
    EXPECT_EQ(size, "6");         // 8 pixels at 96 dpi
    EXPECT_EQ(colour, "Red");
    EXPECT_TRUE(underline);
    EXPECT_FALSE(strikeout);
}

TEST_F(ChooseFontTest, WithoutTheLogFontTheStyleTextSelectsTheStyle)
{
    // Without this flag the LOGFONT's face and size are not used, so those lists start with no
    // selection. The style still comes from the text, whose case does not matter: "bold italic"
    // finds "Bold Italic".
    record.Flags &= ~CF_INITTOLOGFONTSTRUCT;
    std::strcpy(style, "bold italic");
    std::string face, fontStyle, size;
    choose({[&](HWND dialog) {
        face = selectedText(dialog, IDC_CF_FACE);
        fontStyle = selectedText(dialog, IDC_CF_STYLE);
        size = selectedText(dialog, IDC_CF_SIZE);
    }});
    EXPECT_EQ(face, "(none)");
    EXPECT_EQ(fontStyle, "Bold Italic");
    EXPECT_EQ(size, "(none)");
}

TEST_F(ChooseFontTest, ReturnsTheChoiceMadeWithTheKeyboard)
{
    std::string lastFace;
    // Each step gives one key, and the loop handles it before the next step runs. Alt with a
    // letter goes to a control: F the faces, Y the styles, S the sizes, C the colours; U and K
    // toggle underline and strikeout.
    const BOOL result = choose({
        [](HWND) { key('F', VK_MENU); },
        [](HWND) { key(VK_END); },
        [&](HWND dialog) {
            lastFace = selectedText(dialog, IDC_CF_FACE);
            key('Y', VK_MENU);
        },
        [](HWND) { key(VK_HOME); },
        [](HWND) { key(VK_DOWN); },
        [](HWND) { key(VK_DOWN); }, // Italic
        [](HWND) { key('S', VK_MENU); },
        [](HWND) { key(VK_END); }, // 72
        [](HWND) { key('U', VK_MENU); },
        [](HWND) { key('K', VK_MENU); },
        [](HWND) { key('C', VK_MENU); },
        [](HWND) { key(VK_HOME); }, // Black
        [](HWND) { key(VK_RETURN); },
    });
    EXPECT_TRUE(result);
    EXPECT_EQ(lastFace, std::string(logFont.lfFaceName));
    EXPECT_NE(lastFace, "Helv");
    EXPECT_EQ(logFont.lfWeight, FW_NORMAL);
    EXPECT_EQ(logFont.lfItalic, 1);
    // 72 points at 96 dpi are 72 * 96 / 72 = 96 pixels; the minus sign marks a character height
    // rather than a cell height.
    EXPECT_EQ(logFont.lfHeight, -96);
    EXPECT_EQ(logFont.lfUnderline, 1);
    EXPECT_EQ(logFont.lfStrikeOut, 1);
    // iPointSize counts tenths of a point, so 72 points are 720.
    EXPECT_EQ(record.iPointSize, 720);
    EXPECT_EQ(record.rgbColors, RGB(0, 0, 0));
    EXPECT_STREQ(style, "Italic");
    EXPECT_EQ(record.nFontType, SCREEN_FONTTYPE | REGULAR_FONTTYPE | ITALIC_FONTTYPE);
}

TEST_F(ChooseFontTest, OkWithoutChangesKeepsTheFontAndReportsIt)
{
    const LOGFONT before = logFont;
    const BOOL result = choose({[](HWND) { key(VK_RETURN); }});
    EXPECT_TRUE(result);
    // Comparing bytes also covers what follows the face name's terminator, so OK must leave even
    // that untouched.
    EXPECT_EQ(std::memcmp(&logFont, &before, sizeof before), 0);
    EXPECT_EQ(record.iPointSize, 60);
    EXPECT_EQ(record.rgbColors, RGB(255, 0, 0));
    // The text began as "Regular"; OK writes back the style selected from the LOGFONT's bold
    // weight.
    EXPECT_STREQ(style, "Bold");
    EXPECT_EQ(record.nFontType, SCREEN_FONTTYPE | BOLD_FONTTYPE);
}

TEST_F(ChooseFontTest, SecondCallStartsOnTheFirstChoice)
{
    // The sizes start on 6 and Down moves to 8. The height stored for 8 points is 8 * 96 / 72 =
    // 10.67, rounded to 11 pixels; the second call turns that back into 11 * 72 / 96 = 8.25, so 8
    // is selected again.
    ASSERT_TRUE(choose({[](HWND) { key('S', VK_MENU); }, [](HWND) { key(VK_DOWN); }, [](HWND) { key(VK_RETURN); }}));
    ASSERT_EQ(record.iPointSize, 80);
    std::string size;
    choose({[&](HWND dialog) { size = selectedText(dialog, IDC_CF_SIZE); }});
    EXPECT_EQ(size, "8");
}

// One way to leave the dialog without OK: the name becomes part of the test's name, and the step
// is played last.
struct Dismissal {
    const char* name;
    ChooseFontTest::Step step;
};

class ChooseFontCancelTest : public ChooseFontTest, public ::testing::WithParamInterface<Dismissal> {};

// Changes made in the dialog are dropped however it is dismissed without OK.
TEST_P(ChooseFontCancelTest, ChangesNothing)
{
    const LOGFONT before = logFont;
    // The copied record still points to the same LOGFONT, which is why the font needs a copy of
    // its own.
    const CHOOSEFONT recordBefore = record;
    const BOOL result = choose({
        [](HWND) { key('Y', VK_MENU); },
        [](HWND) { key(VK_HOME); },
        [](HWND) { key('U', VK_MENU); },
        [](HWND) { key('C', VK_MENU); },
        [](HWND) { key(VK_END); },
        GetParam().step,
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(std::memcmp(&logFont, &before, sizeof before), 0);
    EXPECT_TRUE(sameRecord(record, recordBefore));
    // The dialog opened on Bold, so writing the style back on cancel would show here.
    EXPECT_STREQ(style, "Regular");
    // Cancel and failure both return FALSE; an extended error of 0 tells that this was a cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    // A modal dialog disables its owner while it is open and has to enable it again on the way
    // out.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// These lambdas stand outside the fixture class, so they can use key and clickControl because
// those are public and static.
INSTANTIATE_TEST_SUITE_P(Ways, ChooseFontCancelTest,
                         ::testing::Values(Dismissal{"Escape", [](HWND) { ChooseFontTest::key(VK_ESCAPE); }},
                                           Dismissal{"CancelButton",
                                                     [](HWND dialog) { ChooseFontTest::clickControl(dialog, IDCANCEL); }},
                                           Dismissal{"AltF4", [](HWND) { ChooseFontTest::key(VK_F4, VK_MENU); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChooseFontTest, OffersTheInstalledFacesWithTheClassicNames)
{
    std::vector<std::string> faces;
    choose({[&](HWND dialog) { faces = items(dialog, IDC_CF_FACE); }});
    for (const char* classic : {"Helv", "MS Sans Serif", "MS Serif", "Tms Rmn", "System", "Courier", "Terminal"})
        EXPECT_NE(std::find(faces.begin(), faces.end(), classic), faces.end()) << classic;
    // Order is judged without regard to case. The strict comparison below also rejects two names
    // that differ in case alone.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    for (std::size_t i = 1; i < faces.size(); ++i)
        EXPECT_LT(lower(faces[i - 1]), lower(faces[i])) << "sorted, each once";
}

TEST_F(ChooseFontTest, OffersTheStylesTheColoursAndTheSizes)
{
    std::vector<std::string> styles, colours, sizes;
    choose({[&](HWND dialog) {
        styles = items(dialog, IDC_CF_STYLE);
        colours = items(dialog, IDC_CF_COLOR);
        sizes = items(dialog, IDC_CF_SIZE);
    }});
    EXPECT_EQ(styles, (std::vector<std::string>{"Regular", "Bold", "Italic", "Bold Italic"}));
    EXPECT_EQ(colours.size(), 16u);
    EXPECT_EQ(colours.front(), "Black");
    EXPECT_EQ(colours.back(), "White");
    EXPECT_EQ(sizes.front(), "6");
    EXPECT_EQ(sizes[1], "8");
    EXPECT_EQ(sizes.back(), "72");
}

TEST_F(ChooseFontTest, LimitedSizesStayWithinTheLimits)
{
    // The font's 8 pixels are 6 points, below the minimum of 10, so no size starts selected. Both
    // limits belong to the range: 10 and 20 are offered.
    record.Flags |= CF_LIMITSIZE;
    record.nSizeMin = 10;
    record.nSizeMax = 20;
    std::vector<std::string> sizes;
    std::string selected;
    choose({[&](HWND dialog) {
        sizes = items(dialog, IDC_CF_SIZE);
        selected = selectedText(dialog, IDC_CF_SIZE);
    }});
    EXPECT_EQ(sizes, (std::vector<std::string>{"10", "11", "12", "14", "16", "18", "20"}));
    EXPECT_EQ(selected, "(none)");
}

TEST_F(ChooseFontTest, WithoutEffectsTheColourAndDecorationsStayTheCallers)
{
    record.Flags &= ~CF_EFFECTS;
    logFont.lfUnderline = 1;
    bool hasEffects = true;
    const BOOL result = choose({[&](HWND dialog) {
        // Finding either control counts as having effects, and the flag starts true so that the
        // step must run to clear it.
        hasEffects = GetDlgItem(dialog, IDC_CF_COLOR) || GetDlgItem(dialog, IDC_CF_UNDERLINE);
        key(VK_RETURN);
    }});
    EXPECT_TRUE(result);
    EXPECT_FALSE(hasEffects);
    EXPECT_EQ(record.rgbColors, RGB(255, 0, 0));
    EXPECT_EQ(logFont.lfUnderline, 1);
}

// Pixels of a colour inside the sample's sunken edge.
int pixelsOf(HWND dialog, COLORREF colour)
{
    // Counts on the real screen, so the sample must be visible and painted when a step calls this.
    // Two pixels are cut from each side to keep the edge's own colours out; right and bottom are
    // exclusive.
    RECT r;
    GetWindowRect(GetDlgItem(dialog, IDC_CF_SAMPLE), &r);
    InflateRect(&r, -2, -2);
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            count += Win16ScreenPixel(x, y) == colour;
    return count;
}

TEST_F(ChooseFontTest, SampleIsDrawnInTheChosenColour)
{
    // The largest size gives the text enough pixels to count. Each step reads what the previous
    // key led to, so the red count is taken before Alt+C and the black one after Home has selected
    // Black.
    int red = 0, blackWhileRed = 0, redAfter = 0, black = 0;
    choose({
        [](HWND) { key('S', VK_MENU); },
        [](HWND) { key(VK_END); },
        [&](HWND dialog) {
            red = pixelsOf(dialog, RGB(255, 0, 0));
            blackWhileRed = pixelsOf(dialog, RGB(0, 0, 0));
            key('C', VK_MENU);
        },
        [](HWND) { key(VK_HOME); },
        [&](HWND dialog) {
            redAfter = pixelsOf(dialog, RGB(255, 0, 0));
            black = pixelsOf(dialog, RGB(0, 0, 0));
        },
    });
    EXPECT_GT(red, 100);
    EXPECT_EQ(blackWhileRed, 0);
    EXPECT_EQ(redAfter, 0);
    EXPECT_GT(black, 100);
}

// One way to spoil a valid record and the error it must give. The lambdas capture nothing, so they
// convert to plain function pointers.
struct BadRecord {
    const char* name;
    void (*spoil)(CHOOSEFONT&);
    DWORD error;
};

class ChooseFontErrorTest : public ChooseFontTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(ChooseFontErrorTest, FailsWithoutDialog)
{
    GetParam().spoil(record);
    EXPECT_FALSE(choose({}));
    EXPECT_EQ(CommDlgExtendedError(), GetParam().error);
    // A dialog ended by the fallback Escape would also return FALSE, but its loop would have
    // called the idle procedure. Zero calls show that none waited for input.
    EXPECT_EQ(idleCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Records, ChooseFontErrorTest,
    ::testing::Values(BadRecord{"NoLogFont", [](CHOOSEFONT& cf) { cf.lpLogFont = nullptr; }, CDERR_INITIALIZATION},
                      BadRecord{"WrongSize", [](CHOOSEFONT& cf) { cf.lStructSize = 12; }, CDERR_STRUCTSIZE},
                      BadRecord{"NoFonts", [](CHOOSEFONT& cf) { cf.Flags &= ~CF_BOTH; }, CFERR_NOFONTS},
                      BadRecord{"MaxBelowMin",
                                [](CHOOSEFONT& cf) {
                                    cf.Flags |= CF_LIMITSIZE;
                                    cf.nSizeMin = 20;
                                    cf.nSizeMax = 10;
                                },
                                CFERR_MAXLESSTHANMIN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChooseFontTest, TheClassicRecordSizeIsAccepted)
{
    // 0 stands for a classic record whose size field was left at zero.
    for (DWORD size : {DWORD{CHOOSEFONT_CLASSIC_SIZE}, DWORD{0}}) {
        // The record is reused, so the second round starts on the font that the first OK returned.
        record.lStructSize = size;
        EXPECT_TRUE(choose({[](HWND) { key(VK_RETURN); }})) << size;
        EXPECT_EQ(CommDlgExtendedError(), 0u) << size;
    }
}

TEST(ChooseFontNullTest, NullRecordIsRefused)
{
    // Uses no fixture, so no layer has been started for this test when the null record is refused.
    EXPECT_FALSE(ChooseFont(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
}

} // namespace
