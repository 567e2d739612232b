// The progress bar: range, position, steps, and its painting as a navy share of its width.
#include "test_statusbar_fixture.h"

namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);

// The bar is 202 pixels wide, so a one-pixel frame on each side leaves 200 for the fill, two for
// each percent of the default range.
class ProgressTest : public ControlHostTest {
protected:
    void SetUp() override
    {
        ControlHostTest::SetUp();
        // A fatal failure in the base SetUp only returns from that call, so this stops before its
        // parent is used.
        if (HasFatalFailure())
            return;
        bar = CreateWindow(PROGRESS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, 202, 20, parent, 5, instance, nullptr);
        ASSERT_NE(bar, 0);
    }

    LRESULT send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessage(bar, msg, wParam, lParam); }
    // PBM_DELTAPOS answers with the position before the change, so a delta of zero reads it
    // without moving it.
    int position() { return static_cast<int>(send(PBM_DELTAPOS, 0)); }

    HWND bar = 0;
};

TEST_F(ProgressTest, MessagesReportThePreviousValue)
{
    // The reply is the old range, 0 to 100. The position 0 lies below the new range and is pulled
    // up to 10.
    EXPECT_EQ(send(PBM_SETRANGE, 0, MAKELPARAM(10, 60)), MAKELRESULT(0, 100));
    EXPECT_EQ(position(), 10);
    const struct {
        UINT msg;
        WPARAM wParam;
        int before;
        int after;
    } cases[] = {
        {PBM_SETPOS, 30, 10, 30},
        {PBM_DELTAPOS, 5, 30, 35},
        {PBM_DELTAPOS, static_cast<WPARAM>(-20), 35, 15},
        {PBM_SETPOS, 500, 15, 60},
        {PBM_SETPOS, 0, 60, 10},
        {PBM_STEPIT, 0, 10, 20},
    };
    // Each case starts where the one before ended, so their order matters: 500 is held at 60, 0 at
    // 10.
    for (const auto& c : cases) {
        EXPECT_EQ(send(c.msg, c.wParam), c.before) << c.msg << " " << c.wParam;
        EXPECT_EQ(position(), c.after) << c.msg << " " << c.wParam;
    }
    EXPECT_EQ(send(PBM_SETSTEP, 25), 10);
    EXPECT_EQ(send(PBM_SETSTEP, 25), 25);
}

TEST_F(ProgressTest, SteppingPastTheEndStartsAgain)
{
    send(PBM_SETSTEP, 30);
    send(PBM_SETPOS, 90);
    send(PBM_STEPIT);
    // 90 + 30 = 120 passes the end at 100 and goes on from the start with the excess, 20.
    EXPECT_EQ(position(), 20);
}

TEST_F(ProgressTest, EmptyRangeKeepsThePositionAtItsStart)
{
    send(PBM_SETRANGE, 0, MAKELPARAM(40, 40));
    send(PBM_SETPOS, 70);
    EXPECT_EQ(position(), 40);
    send(PBM_STEPIT);
    EXPECT_EQ(position(), 40);
    pumpMessages();
    // A range of no width has no share to work out, so nothing is filled.
    EXPECT_EQ(pixel(bar, 5, 10), face());
}

TEST_F(ProgressTest, PaintsASunkenFrameAndANavyShare)
{
    send(PBM_SETPOS, 25);
    pumpMessages();
    EXPECT_EQ(pixel(bar, 0, 10), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pixel(bar, 201, 10), GetSysColor(COLOR_BTNHIGHLIGHT));
    // 25 of 100 fills 50 of the 200 inner pixels, x = 1 to 50, so 51 is the first in the face
    // colour.
    EXPECT_EQ(pixel(bar, 1, 10), kNavy);
    EXPECT_EQ(pixel(bar, 50, 10), kNavy);
    EXPECT_EQ(pixel(bar, 51, 10), face());
    EXPECT_EQ(pixel(bar, 200, 10), face());
}

} // namespace
