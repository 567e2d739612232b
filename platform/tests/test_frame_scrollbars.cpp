// The standard scroll bars on and off the frame: an empty range hides a bar, a range to scroll
// shows it, ShowScrollBar does either; the client area follows, and the controls that use them.
#include "window_test.h"

namespace {

constexpr RECT kStart{100, 100, 500, 400};
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The window starts with both bars shown. SetUp works out the client area it would have without
// them, and the tests derive each expected client area from that through clientWith. A change of
// bars is then checked from several sides: the client rectangle, the last WM_SIZE and the hit
// codes at the places of the bars.
class FrameScrollBars : public WindowTest {
protected:
    HWND main = 0;
    int bar = 0;
    RECT full{}; // the client area with no bar

    void SetUp() override
    {
        WindowTest::SetUp();
        bar = GetSystemMetrics(SM_CXVSCROLL);
        main = makeWindow(kStart, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
        const RECT withBars = clientRect(main);
        // The client area is measured with both bars present and grown by one bar in each
        // direction. The width of a vertical bar is used for the height of the horizontal one as
        // well, so the two have to be equally thick.
        full = RECT{0, 0, withBars.right + bar, withBars.bottom + bar};
        // Drops what the creation logged, so that a WM_SIZE found later belongs to the test.
        log.clear();
    }

    // The client area with the bars that are shown.
    RECT clientWith(bool horizontal, bool vertical) const
    {
        // The vertical bar costs width and the horizontal one height. With a full area of 392 by
        // 270 and a bar of 16, say, a horizontal bar alone leaves 392 by 254.
        return RECT{0, 0, full.right - (vertical ? bar : 0), full.bottom - (horizontal ? bar : 0)};
    }

    // The last WM_SIZE of the main window as a client rectangle, or an empty one.
    RECT lastSize() const
    {
        auto sizes = logged({WM_SIZE}, main);
        // The empty rectangle differs from any client area expected here, so a WM_SIZE that was
        // not sent fails the comparison.
        if (sizes.empty())
            return RECT{};
        return RECT{0, 0, LOWORD(sizes.back().lParam), HIWORD(sizes.back().lParam)};
    }

    // Screen points in the middle of where the bars lie when both are shown.
    POINT verticalBarPoint() const
    {
        // The bars lie at the right and the bottom, so hiding one does not move the client origin,
        // and the point stays the same whether the bar is there or not.
        const POINT origin = clientOrigin(main);
        return POINT{origin.x + full.right - bar / 2, origin.y + full.bottom / 2};
    }
    POINT horizontalBarPoint() const
    {
        const POINT origin = clientOrigin(main);
        return POINT{origin.x + full.right / 2, origin.y + full.bottom - bar / 2};
    }

    LRESULT hitAt(POINT p) const { return SendMessage(main, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); }
};

} // namespace

TEST_F(FrameScrollBars, AnEmptyRangeHidesTheBarAndARangeToScrollShowsItAgain)
{
    struct Case {
        int nBar;
        bool horizontalLeft;
        bool verticalLeft;
    };
    // The flags name the bars that remain: hiding the vertical bar leaves the horizontal one, and
    // the other way round.
    for (const Case& c : {Case{SB_VERT, true, false}, Case{SB_HORZ, false, true}}) {
        SCOPED_TRACE(c.nBar);
        const POINT gone = c.nBar == SB_VERT ? verticalBarPoint() : horizontalBarPoint();
        const LRESULT barHit = c.nBar == SB_VERT ? HTVSCROLL : HTHSCROLL;
        log.clear();
        // Equal limits make the range empty. They are 7 and not 0 so that the old position 0 lies
        // outside, which shows that it is pulled to 7.
        SetScrollRange(main, c.nBar, 7, 7, TRUE);
        EXPECT_EQ(clientRect(main), clientWith(c.horizontalLeft, c.verticalLeft));
        EXPECT_EQ(lastSize(), clientRect(main)) << "WM_SIZE tells the new client size";
        EXPECT_EQ(GetScrollPos(main, c.nBar), 7) << "the position stays in the range";
        // The pixel below is painted in answer to a queued paint message, so the messages have to
        // run before it is read.
        pumpMessages();
        EXPECT_EQ(hitAt(gone), HTCLIENT);
        EXPECT_EQ(Win16ScreenPixel(gone.x, gone.y), kWhite) << "the client area is painted where the bar was";

        // Cleared again so that lastSize can't find the WM_SIZE from hiding the bar.
        log.clear();
        SetScrollRange(main, c.nBar, 0, 10, TRUE);
        EXPECT_EQ(clientRect(main), clientWith(true, true));
        EXPECT_EQ(lastSize(), clientRect(main));
        pumpMessages();
        EXPECT_EQ(hitAt(gone), barHit);
        EXPECT_EQ(Win16ScreenPixel(gone.x, gone.y), GetSysColor(COLOR_SCROLLBAR)) << "the bar's track is drawn";
    }
}

TEST_F(FrameScrollBars, ShowScrollBarHidesAndShowsEitherBarOrBoth)
{
    struct Step {
        int nBar;
        BOOL show;
        bool horizontal;
        bool vertical;
    };
    // Every step starts from the bars the one before it left, beginning with both shown, so the
    // order matters. Each of the five changes at least one bar, which is why each has to bring a
    // WM_SIZE.
    const Step steps[] = {
        {SB_BOTH, FALSE, false, false}, {SB_HORZ, TRUE, true, false}, {SB_VERT, TRUE, true, true},
        {SB_VERT, FALSE, true, false},  {SB_BOTH, TRUE, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.nBar << " " << s.show);
        log.clear();
        ShowScrollBar(main, s.nBar, s.show);
        EXPECT_EQ(clientRect(main), clientWith(s.horizontal, s.vertical));
        EXPECT_EQ(lastSize(), clientRect(main));
        pumpMessages();
        EXPECT_EQ(hitAt(verticalBarPoint()), s.vertical ? HTVSCROLL : HTCLIENT);
        EXPECT_EQ(hitAt(horizontalBarPoint()), s.horizontal ? HTHSCROLL : HTCLIENT);
    }
}

TEST_F(FrameScrollBars, WhatChangesNoBarSendsNoSize)
{
    const RECT before = clientRect(main);
    // None of these calls has a bar to change: both are shown already, SB_CTL stands for scroll
    // bar controls and not for the frame, 7 is no bar at all, a new range that can still be
    // scrolled keeps the bar, and the last call names no window.
    ShowScrollBar(main, SB_BOTH, TRUE);
    ShowScrollBar(main, SB_CTL, FALSE);
    ShowScrollBar(main, 7, FALSE);
    SetScrollRange(main, SB_VERT, 0, 50, TRUE);
    ShowScrollBar(0, SB_BOTH, FALSE);
    EXPECT_EQ(clientRect(main), before);
    EXPECT_TRUE(logged({WM_SIZE}, main).empty());

    HWND plain = makeWindow(RECT{600, 100, 800, 300}, WS_OVERLAPPEDWINDOW);
    const RECT plainClient = clientRect(plain);
    log.clear();
    ShowScrollBar(plain, SB_BOTH, TRUE);
    // Even an empty range, which hides a bar elsewhere, must not change the client area here.
    SetScrollRange(plain, SB_VERT, 3, 3, TRUE);
    EXPECT_EQ(clientRect(plain), plainClient) << "a window without the bar styles has no bars to show";
    EXPECT_TRUE(logged({WM_SIZE}, plain).empty());
}

// A list box scrolls its lines vertically only: its horizontal bar has an empty range and stays
// off the frame, so that the box shows lines down to its bottom border.
TEST_F(FrameScrollBars, AListBoxWithAHorizontalBarStyleShowsNoHorizontalBar)
{
    constexpr int kLines = 30;
    // LBS_NOINTEGRALHEIGHT keeps the box at the height asked for, so the last line may be cut and
    // the height sums below need whole division.
    HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                             LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 10, 10, 150, 120, main, 0, instance, nullptr);
    ASSERT_NE(list, 0);
    for (int i = 0; i < kLines; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("line"));
    pumpMessages();
    const RECT window = windowRect(list);
    const int border = GetSystemMetrics(SM_CXBORDER);
    // The height between the borders. A horizontal bar would take its thickness from this, so a
    // client area of this full height shows that there is none.
    const int inner = window.bottom - window.top - 2 * border;
    EXPECT_EQ(clientRect(list), (RECT{0, 0, window.right - window.left - 2 * border - bar, inner}));
    const int itemHeight = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    int low = 0, high = 0;
    GetScrollRange(list, SB_VERT, &low, &high);
    // The highest position is the one that brings the last line to the bottom. With an inner
    // height of 118 and lines of 16, say, 7 whole lines fit and the limit is 30 - 7 = 23.
    EXPECT_EQ(high, kLines - inner / itemHeight) << "the lines fill the full height";

    // The index of the lowest whole line while the list stands at its top, 6 in the same example.
    // The click goes to the middle of that line's height.
    const int bottomLine = inner / itemHeight - 1;
    click(window.left + 20, window.top + border + bottomLine * itemHeight + itemHeight / 2);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), bottomLine) << "where the bar would be, a line is clicked";

    // An empty list has nothing to scroll, so the vertical bar goes too and gives its width back
    // to the client area.
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(clientRect(list).right, window.right - window.left - 2 * border) << "nothing to scroll: no bar";
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    for (int i = 0; i < kLines; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("more"));
    EXPECT_EQ(clientRect(list).right, window.right - window.left - 2 * border - bar) << "lines to scroll: the bar";
}

TEST_F(FrameScrollBars, AnIntegralHeightListBoxFitsItsLinesWithoutTheHorizontalBar)
{
    // Without LBS_NOINTEGRALHEIGHT the box shrinks itself until whole lines fit.
    HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 10, 10, 150,
                             125, main, 0, instance, nullptr);
    ASSERT_NE(list, 0);
    pumpMessages();
    const int itemHeight = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
    const RECT window = windowRect(list);
    const int inner = window.bottom - window.top - 2 * GetSystemMetrics(SM_CYBORDER);
    EXPECT_EQ(clientRect(list).bottom, inner) << "no horizontal bar";
    EXPECT_EQ(inner % itemHeight, 0) << "whole lines";
    // The shrinking may cost less than one line of the 123 pixels inside the borders. With lines
    // of 16 the box keeps 112, which passes; 96, a line fewer, would not.
    EXPECT_GT(inner, 125 - 2 - itemHeight);
}

TEST_F(FrameScrollBars, AnEditKeepsItsBarsWithATextThatDoesNotScroll)
{
    HWND edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE,
                             10, 10, 200, 100, main, 0, instance, nullptr);
    ASSERT_NE(edit, 0);
    pumpMessages();
    const RECT window = windowRect(edit);
    const int border = GetSystemMetrics(SM_CXBORDER);
    // Unlike the list box, the edit control keeps the room for both bars even when it is empty.
    const RECT withBars{0, 0, window.right - window.left - 2 * border - bar,
                        window.bottom - window.top - 2 * border - bar};
    EXPECT_EQ(clientRect(edit), withBars);
    // Injected text goes to the window with the focus.
    SetFocus(edit);
    Win16InjectText("x");
    pumpMessages();
    EXPECT_EQ(clientRect(edit), withBars);
}
