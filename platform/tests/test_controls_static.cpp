// The Static class: aligned labels with "&" mnemonics, repaint on new text, icons, fonts.
#include "test_controls_fixture.h"

#include <vector>

namespace {

// Creates labels and icons in the recording parent and judges them by their pixels on the screen.
// inkColumns() scans a label's client area from left to right for the exact window text colour, so
// front() and back() of its result are the edges of the text and an empty result means that none
// is drawn in that colour. Messages must be pumped after a change and before the next scan, or the
// old picture is read.
class StaticTest : public ControlsTest {
protected:
    HWND label(DWORD style, const char* text, RECT r = {10, 10, 210, 40})
    {
        return control("Static", text, style, r, 0xFFFF);
    }

    // The screen columns of a window's client area that hold text-coloured pixels.
    static std::vector<int> inkColumns(HWND hwnd)
    {
        RECT rc;
        GetClientRect(hwnd, &rc);
        POINT origin = screenPoint(hwnd, 0, 0);
        std::vector<int> columns;
        for (int x = 0; x < rc.right; ++x)
            for (int y = 0; y < rc.bottom; ++y)
                if (Win16ScreenPixel(origin.x + x, origin.y + y) == GetSysColor(COLOR_WINDOWTEXT)) {
                    columns.push_back(x);
                    // One matching pixel is enough, so a column is listed once and the columns
                    // ascend.
                    break;
                }
        return columns;
    }
};

TEST_F(StaticTest, AlignmentStylesPlaceTheText)
{
    HWND left = label(SS_LEFT, "Label", {10, 10, 210, 40});
    HWND centre = label(SS_CENTER, "Label", {10, 50, 210, 80});
    HWND right = label(SS_RIGHT, "Label", {10, 90, 210, 120});
    auto l = inkColumns(left);
    auto c = inkColumns(centre);
    auto r = inkColumns(right);
    ASSERT_FALSE(l.empty());
    ASSERT_FALSE(c.empty());
    ASSERT_FALSE(r.empty());
    EXPECT_LT(l.front(), 3);
    EXPECT_GT(r.back(), 200 - 4);
    int leftMargin = c.front();
    // The label's columns run from 0 to 199. Text from 80 to 119 would leave 80 blank columns on
    // the left and 199 - 119 = 80 on the right.
    int rightMargin = 200 - 1 - c.back();
    EXPECT_NEAR(leftMargin, rightMargin, 3);
}

TEST_F(StaticTest, NewTextIsPainted)
{
    HWND hwnd = label(SS_LEFT, "");
    EXPECT_TRUE(inkColumns(hwnd).empty());
    SetWindowText(hwnd, "Shown");
    pumpMessages();
    EXPECT_FALSE(inkColumns(hwnd).empty());
    EXPECT_EQ(text(hwnd), "Shown");
}

TEST_F(StaticTest, AmpersandIsAMnemonicUnlessNoPrefix)
{
    HWND mnemonic = label(SS_LEFT, "&File", {10, 10, 210, 40});
    HWND plain = label(SS_LEFT, "File", {10, 50, 210, 80});
    HWND literal = label(SS_LEFT | SS_NOPREFIX, "&File", {10, 90, 210, 120});
    EXPECT_EQ(inkColumns(mnemonic).back(), inkColumns(plain).back()); // "&" takes no room
    // With SS_NOPREFIX the "&" is drawn as a character and pushes the end of the text to the
    // right.
    EXPECT_GT(inkColumns(literal).back(), inkColumns(plain).back());
}

TEST_F(StaticTest, IconFromTextAndFromStmSetIcon)
{
    std::vector<DWORD> red(32 * 32, 0xFFFF0000);
    ASSERT_TRUE(Win16AddIconResource(instance, 1, 32, 32, red.data()));
    // "#1" names the icon resource with identifier 1. The control is asked for at 10 by 10 and
    // must resize itself to the system icon size.
    HWND hwnd = label(SS_ICON, "#1", {50, 50, 60, 60});
    pumpMessages();
    RECT rc;
    GetClientRect(hwnd, &rc);
    EXPECT_EQ(rc.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(rc.bottom, GetSystemMetrics(SM_CYICON));
    POINT p = screenPoint(hwnd, 5, 5);
    EXPECT_EQ(Win16ScreenPixel(p.x, p.y), RGB(255, 0, 0));
    HICON icon = static_cast<HICON>(SendMessage(hwnd, STM_GETICON, 0, 0));
    EXPECT_NE(icon, 0);
    // STM_SETICON returns the icon it replaces. Setting 0 removes the icon, so the red must be
    // gone after the repaint.
    EXPECT_EQ(SendMessage(hwnd, STM_SETICON, 0, 0), icon);
    pumpMessages();
    EXPECT_NE(Win16ScreenPixel(p.x, p.y), RGB(255, 0, 0));
}

TEST_F(StaticTest, FontIsKeptAndUsed)
{
    HWND hwnd = label(SS_LEFT, "Wide text");
    // Measured before WM_SETFONT, as the reference for the bigger font.
    int systemWidth = inkColumns(hwnd).back();
    HFONT big = CreateFont(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "helv");
    SendMessage(hwnd, WM_SETFONT, big, TRUE);
    pumpMessages();
    EXPECT_EQ(SendMessage(hwnd, WM_GETFONT, 0, 0), big);
    EXPECT_GT(inkColumns(hwnd).back(), systemWidth);
    // The label still uses the font, so it goes before the font is deleted.
    DestroyWindow(hwnd);
    DeleteObject(big);
}

TEST_F(StaticTest, DisabledTextIsGrey)
{
    HWND hwnd = label(SS_LEFT, "Grey");
    EnableWindow(hwnd, FALSE);
    pumpMessages();
    // No column matches because grey text differs from the window text colour.
    EXPECT_TRUE(inkColumns(hwnd).empty());
}

} // namespace
