// The caret: inverted pixels in its window that blink, counted hiding, and painting under it.
#include "window_test.h"

namespace {

// Gives each test a visible popup at screen (100,100) and the colour of its bare surface, taken
// before a caret exists.
class CaretTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        hwnd = makeWindow(RECT{100, 100, 300, 200}, WS_POPUP);
        background = pixel(30, 10);
    }

    COLORREF pixel(int x, int y) const
    {
        // The screen is read in screen coordinates: client (30,10) is screen (130,110) for this
        // window.
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        return Win16ScreenPixel(p.x, p.y);
    }

    // A caret at (30,10), two or three wide and 12 high, covers (31,15). Inverting flips the 24
    // colour bits, so white turns black.
    bool caretDrawn() const { return pixel(31, 15) == (background ^ 0x00FFFFFF); }

    HWND hwnd = 0;
    COLORREF background = 0;
};

TEST_F(CaretTest, IsHiddenUntilShownAndThenInvertsItsPixels)
{
    CreateCaret(hwnd, 0, 3, 12);
    SetCaretPos(30, 10);
    EXPECT_FALSE(caretDrawn());
    ShowCaret(hwnd);
    EXPECT_TRUE(caretDrawn());
    EXPECT_EQ(pixel(33, 15), background); // three pixels wide
    POINT pos;
    GetCaretPos(&pos);
    EXPECT_EQ(pos.x, 30);
    EXPECT_EQ(pos.y, 10);
    DestroyCaret();
    EXPECT_FALSE(caretDrawn());
    GetCaretPos(&pos);
    EXPECT_EQ(pos.x, 0);
}

TEST_F(CaretTest, BlinksWithTheBlinkTime)
{
    CreateCaret(hwnd, 0, 2, 12);
    SetCaretPos(30, 10);
    ShowCaret(hwnd);
    const UINT period = GetCaretBlinkTime();
    EXPECT_GT(period, 0u);
    // One period turns the caret off and a second turns it on again.
    advance(period);
    EXPECT_FALSE(caretDrawn());
    advance(period);
    EXPECT_TRUE(caretDrawn());
    SetCaretBlinkTime(100);
    advance(100);
    EXPECT_FALSE(caretDrawn());
    SetCaretBlinkTime(500);
    DestroyCaret();
}

TEST_F(CaretTest, HidingIsCounted)
{
    CreateCaret(hwnd, 0, 2, 12);
    SetCaretPos(30, 10);
    ShowCaret(hwnd);
    // Two hides need two shows: after the first ShowCaret one hide is still outstanding.
    HideCaret(hwnd);
    HideCaret(hwnd);
    EXPECT_FALSE(caretDrawn());
    ShowCaret(hwnd);
    EXPECT_FALSE(caretDrawn());
    ShowCaret(hwnd);
    EXPECT_TRUE(caretDrawn());
    ShowCaret(hwnd); // one show too many changes nothing
    HideCaret(hwnd);
    EXPECT_FALSE(caretDrawn());
    DestroyCaret();
}

TEST_F(CaretTest, MovingItLeavesNoTrail)
{
    CreateCaret(hwnd, 0, 2, 12);
    ShowCaret(hwnd);
    SetCaretPos(30, 10);
    SetCaretPos(60, 10);
    // The old place must be inverted back before the new one is drawn.
    EXPECT_FALSE(caretDrawn());
    EXPECT_EQ(pixel(61, 15), background ^ 0x00FFFFFF);
    DestroyCaret();
    EXPECT_EQ(pixel(61, 15), background);
}

TEST_F(CaretTest, ARepaintUnderTheCaretKeepsItRight)
{
    CreateCaret(hwnd, 0, 2, 12);
    SetCaretPos(30, 10);
    ShowCaret(hwnd);
    // The repaint erases the inverted pixels. Unless the caret is taken off before and put back
    // after, a later inversion would leave a mark instead of removing one.
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    EXPECT_TRUE(caretDrawn());
    DestroyCaret();
    EXPECT_FALSE(caretDrawn());
    EXPECT_EQ(pixel(31, 15), background);
}

TEST_F(CaretTest, OnlyTheOwnerShowsItAndItGoesWithItsWindow)
{
    HWND other = makeWindow(RECT{400, 100, 500, 200}, WS_POPUP);
    CreateCaret(hwnd, 0, 2, 12);
    SetCaretPos(30, 10);
    // A window that does not own the caret cannot show it; 0 stands for whichever window owns it.
    ShowCaret(other);
    EXPECT_FALSE(caretDrawn());
    ShowCaret(0);
    EXPECT_TRUE(caretDrawn());
    DestroyWindow(hwnd);
    ShowCaret(0);
    HideCaret(0);
    advance(GetCaretBlinkTime());
    // Starts at (5,5) so that a zero proves GetCaretPos wrote the position.
    POINT pos{5, 5};
    GetCaretPos(&pos);
    EXPECT_EQ(pos.x, 0);
    CreateCaret(0x1234, 0, 2, 12);
    GetCaretPos(&pos);
    EXPECT_EQ(pos.x, 0);
}

} // namespace
