// The window frame under the mouse and keyboard: hit testing, moving by the caption, sizing by
// the frame, the caption buttons, double-clicks on the caption, Alt+F4, scroll bars, colours.
#include "window_test.h"

#include <cctype>
#include <climits>

namespace {

// The window is 400 by 300 with its right and bottom edges exclusive, so the last pixel inside it
// is (499, 399). Its centre is (300, 250), the point that the tests write out as a plain client
// point; a change here has to be carried into those points and into the expected rectangles.
constexpr RECT kStart{100, 100, 500, 400};

// A test starts with one overlapped window at kStart and works out screen points on its frame from
// the system metrics, so the points follow a change of the metrics. The mouse and keys are driven
// through the base fixture, and the result is read back from the window's rectangle, its state or
// the logged messages.
class Frame : public WindowTest {
protected:
    HWND main = 0;
    // The horizontal frame width also serves for vertical offsets in the points below, so the
    // frame has to be equally thick on all sides.
    int frame = 0;
    int caption = 0;

    void SetUp() override
    {
        WindowTest::SetUp();
        frame = GetSystemMetrics(SM_CXFRAME);
        caption = GetSystemMetrics(SM_CYCAPTION);
        main = makeWindow(kStart, WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    }

    // Screen points of the frame's parts of the main window.
    POINT captionPoint() const { return POINT{(kStart.left + kStart.right) / 2, kStart.top + frame + caption / 2}; }
    // Counts the buttons from the right: 0 is close, 1 maximise, 2 minimise. There are 2 pixels
    // between the frame and the close button and 2 more between close and its neighbour, but none
    // between the other two. With a frame of 4 and a button size of 18, say, the x values are 485,
    // 465 and 447.
    POINT buttonPoint(int fromRight) const
    {
        const int size = GetSystemMetrics(SM_CXSIZE);
        return POINT{kStart.right - frame - 2 - size / 2 - fromRight * size - (fromRight ? 2 : 0),
                     kStart.top + frame + caption / 2};
    }
    POINT closePoint() const { return buttonPoint(0); }
    POINT maxPoint() const { return buttonPoint(1); }
    POINT minPoint() const { return buttonPoint(2); }

    // Asks the window directly with screen coordinates, so no mouse input is made and neither the
    // capture nor the activation changes.
    static LRESULT hitAt(HWND hwnd, POINT p) { return SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); }

    // Both clicks fall on the same point, and the pause between them has to stay shorter than the
    // double-click time, or the second press counts as a new single click.
    void doubleClick(POINT p)
    {
        click(p.x, p.y);
        advance(100);
        click(p.x, p.y);
    }
};

} // namespace

TEST_F(Frame, HitTestFindsEveryPartOfTheFrame)
{
    const int sizeBox = GetSystemMetrics(SM_CXVSCROLL);
    struct Case {
        POINT pt;
        LRESULT hit;
    };
    // The edge points lie one pixel inside the window. The point 10 pixels above the lower right
    // corner still has to answer with the corner, while the one at 250 on the same side is the
    // plain right edge: the corner's grip reaches some way along the side.
    const Case cases[] = {
        {captionPoint(), HTCAPTION},
        {POINT{300, 250}, HTCLIENT},
        {POINT{kStart.left + 1, 250}, HTLEFT},
        {POINT{kStart.right - 1, 250}, HTRIGHT},
        {POINT{300, kStart.top + 1}, HTTOP},
        {POINT{300, kStart.bottom - 1}, HTBOTTOM},
        {POINT{kStart.left + 1, kStart.top + 1}, HTTOPLEFT},
        {POINT{kStart.right - 1, kStart.bottom - 1}, HTBOTTOMRIGHT},
        {POINT{kStart.right - 1, kStart.bottom - 10}, HTBOTTOMRIGHT},
        {closePoint(), HTCLOSE},
        {maxPoint(), HTMAXBUTTON},
        {minPoint(), HTMINBUTTON},
        {POINT{kStart.left + frame + 5, kStart.top + frame + caption / 2}, HTSYSMENU},
        {POINT{kStart.right - frame - sizeBox / 2, 250}, HTVSCROLL},
        {POINT{kStart.right + 5, 250}, HTNOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        EXPECT_EQ(hitAt(main, c.pt), c.hit);
    }
}

TEST_F(Frame, DraggingTheCaptionMovesTheWindow)
{
    POINT from = captionPoint();
    // All four edges shift by (50, 30), so the size stays 400 by 300.
    drag(from, POINT{from.x + 50, from.y + 30});
    EXPECT_EQ(windowRect(main), (RECT{150, 130, 550, 430}));
    EXPECT_EQ(GetCapture(), 0) << "the loop gives the capture back";
}

TEST_F(Frame, DraggingTheFrameSizesTheWindowWithinItsLimits)
{
    // The corner is gripped at its last pixel, (499, 399), and pulled by (40, 20). The edges keep
    // their distance from the pointer, hence 540 and 420 rather than 539 and 419.
    drag(POINT{kStart.right - 1, kStart.bottom - 1}, POINT{kStart.right + 39, kStart.bottom + 19});
    EXPECT_EQ(windowRect(main), (RECT{100, 100, 540, 420}));
    // The log is not cleared in this test, so the last WM_SIZE is the one compared: its low word
    // has to be the client width after the drag.
    auto sizes = logged({WM_SIZE}, main);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(LOWORD(sizes.back().lParam), clientRect(main).right);

    // The pointer travels 999 pixels to the right, far beyond the right edge at 540, so the
    // minimum width and not the pointer decides where the left edge stops.
    drag(POINT{kStart.left + 1, 250}, POINT{kStart.left + 1000, 250});
    RECT r = windowRect(main);
    EXPECT_EQ(r.right, 540) << "the left edge moves, the right one stays";
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMIN));
}

TEST_F(Frame, TheMaximiseButtonMaximisesAndRestores)
{
    click(maxPoint().x, maxPoint().y);
    ASSERT_TRUE(IsZoomed(main));
    // A maximised window hangs its sizing frame over the edge of the screen, so its left side lies
    // at a negative coordinate.
    EXPECT_EQ(windowRect(main).left, -frame);
    const int size = GetSystemMetrics(SM_CXSIZE);
    // With the frame off the screen, the screen's right edge takes the place of the window's right
    // edge less the frame. The rest is the sum of buttonPoint(1), and the caption now starts at y
    // = 0.
    const int right = GetSystemMetrics(SM_CXSCREEN) - 2;
    POINT restore{right - size / 2 - size - 2, caption / 2};
    EXPECT_EQ(hitAt(main, restore), HTMAXBUTTON);
    click(restore.x, restore.y);
    EXPECT_FALSE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), kStart);
}

TEST_F(Frame, APressReleasedOffTheButtonDoesNothing)
{
    // The press lands on the maximise button and the release in the client area; a button acts on
    // the release, and only when that is over the button too.
    drag(maxPoint(), POINT{300, 250});
    EXPECT_FALSE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), kStart);
}

TEST_F(Frame, DoubleClickingTheCaptionTogglesMaximised)
{
    doubleClick(captionPoint());
    ASSERT_TRUE(IsZoomed(main));
    // The maximised caption lies at the top of the screen, so the point used for the first
    // double-click would now miss it.
    doubleClick(POINT{300, caption / 2});
    EXPECT_FALSE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), kStart);
}

TEST_F(Frame, TheMinimiseButtonMakesAnIconThatADoubleClickRestores)
{
    // A second window is needed to receive the activation when the first one becomes an icon.
    HWND other = makeWindow(RECT{600, 100, 800, 300}, WS_OVERLAPPEDWINDOW);
    // Creating the other window made it active, so the main one has to be activated again before
    // the test can see the activation leave it.
    SetActiveWindow(main);
    click(minPoint().x, minPoint().y);
    ASSERT_TRUE(IsIconic(main));
    EXPECT_EQ(GetActiveWindow(), other) << "the icon hands the activation on";
    EXPECT_EQ(GetFocus(), other);
    // The icon's place is read from the window after minimising, as the window rectangle then
    // describes the icon.
    RECT icon = windowRect(main);
    doubleClick(POINT{icon.left + 5, icon.top + 5});
    EXPECT_FALSE(IsIconic(main));
    EXPECT_EQ(windowRect(main), kStart);
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(Frame, MinimisingTheOnlyWindowKeepsItActive)
{
    click(minPoint().x, minPoint().y);
    ASSERT_TRUE(IsIconic(main));
    EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(Frame, TheCloseButtonAndAltF4SendWmClose)
{
    // The new window is the active one, so Alt+F4 has to close it and leave the main window for
    // the click on the close button.
    HWND other = makeWindow(RECT{600, 100, 900, 300}, WS_OVERLAPPEDWINDOW);
    log.clear();
    Win16InjectKey(VK_MENU, TRUE);
    Win16InjectKey(VK_F4, TRUE);
    Win16InjectKey(VK_F4, FALSE);
    Win16InjectKey(VK_MENU, FALSE);
    pumpMessages();
    // The log can still be asked about a window that is gone, which shows that the closing went
    // through a single WM_CLOSE.
    EXPECT_EQ(logged({WM_CLOSE}, other).size(), 1u);
    EXPECT_FALSE(IsWindow(other));

    click(closePoint().x, closePoint().y);
    EXPECT_FALSE(IsWindow(main));
}

TEST_F(Frame, ScrollBarArrowsSendScrollRequests)
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    RECT client = clientRect(main);
    POINT origin = clientOrigin(main);
    log.clear();
    // The first column right of the client area belongs to the bar, and the down arrow fills the
    // bar's last stretch, so half a bar width in and half a bar width up is the middle of the
    // arrow.
    click(origin.x + client.right + bar / 2, origin.y + client.bottom - bar / 2);
    auto scrolls = logged({WM_VSCROLL}, main);
    // One click gives one line request on the press and the end message on the release.
    ASSERT_EQ(scrolls.size(), 2u);
    EXPECT_EQ(scrolls[0].wParam, SB_LINEDOWN);
    EXPECT_EQ(scrolls[1].wParam, SB_ENDSCROLL);

    SetScrollRange(main, SB_VERT, 0, 10, TRUE);
    SetScrollPos(main, SB_VERT, 0, TRUE);
    log.clear();
    // Two bar widths above the bottom is clear of the down arrow, and with position 0 the thumb
    // sits at the top, so the press falls on the track below the thumb.
    click(origin.x + client.right + bar / 2, origin.y + client.bottom - 2 * bar);
    scrolls = logged({WM_VSCROLL}, main);
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(scrolls[0].wParam, SB_PAGEDOWN);
    // The call returns the earlier position. It is still 0, because a page request does not move
    // the thumb by itself; that is left to the window.
    EXPECT_EQ(SetScrollPos(main, SB_VERT, 50, FALSE), 0);
    EXPECT_EQ(GetScrollPos(main, SB_VERT), 10) << "the position stays in the range";
}

TEST_F(Frame, TheCaptionShowsWhetherTheWindowIsActive)
{
    // The pixel has to show the bare caption colour, so it is taken right of the system menu box
    // and near the caption's upper edge.
    POINT title{kStart.left + frame + 30, kStart.top + frame + 2};
    EXPECT_EQ(Win16ScreenPixel(title.x, title.y), GetSysColor(COLOR_ACTIVECAPTION));
    // The second window takes the activation but lies clear of the sampled pixel, so the change of
    // colour comes from a redrawn caption and not from being covered.
    HWND other = makeWindow(RECT{600, 500, 800, 700}, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(Win16ScreenPixel(title.x, title.y), GetSysColor(COLOR_INACTIVECAPTION));
    click(300, 250);
    EXPECT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(Win16ScreenPixel(title.x, title.y), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(Frame, MenuKeysAskForTheKeyboardMenu)
{
    struct Case {
        const char* name;
        std::vector<std::pair<WPARAM, bool>> keys;
        // The character passed with the command, in lower case because the check folds the
        // received one; 0 means that no letter was given.
        LPARAM expected;
    };
    const Case cases[] = {
        {"Alt alone", {{VK_MENU, true}, {VK_MENU, false}}, 0},
        {"F10", {{VK_F10, true}, {VK_F10, false}}, 0},
        {"Alt+Space", {{VK_MENU, true}, {VK_SPACE, true}, {VK_SPACE, false}, {VK_MENU, false}}, ' '},
        {"Alt+D", {{VK_MENU, true}, {'D', true}, {'D', false}, {VK_MENU, false}}, 'd'},
    };
    reaction = [](HWND, UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
        // The low four bits of the command are used by the system itself, so they are masked off
        // before the comparison.
        return msg == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU ? 1 : 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        for (auto [vk, down] : c.keys)
            Win16InjectKey(vk, down ? TRUE : FALSE);
        pumpMessages();
        auto commands = logged({WM_SYSCOMMAND}, main);
        // Exactly one command is wanted: after Alt+D or Alt+Space, the release of Alt must not ask
        // for the menu a second time.
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].wParam & 0xFFF0, SC_KEYMENU);
        EXPECT_EQ(std::tolower(static_cast<int>(commands[0].lParam)), c.expected);
    }
}

TEST_F(Frame, EscapeWhileMovingPutsTheWindowBack)
{
    POINT from = captionPoint();
    // The steps are injected one by one because Escape has to arrive between the move and the
    // release, while the button is still down.
    Win16InjectMouseMove(from.x, from.y);
    Win16InjectButton(Win16Button::Left, TRUE);
    Win16InjectMouseMove(from.x + 80, from.y + 80);
    Win16InjectKey(VK_ESCAPE, TRUE);
    Win16InjectKey(VK_ESCAPE, FALSE);
    Win16InjectButton(Win16Button::Left, FALSE);
    pumpMessages();
    EXPECT_EQ(windowRect(main), kStart);
}

TEST_F(Frame, TheKeyboardMovesAndSizesFromTheSystemCommands)
{
    struct Case {
        WPARAM command;
        WPARAM arrow;
        RECT expected;
    };
    // One arrow press is worth 8 pixels. Moving left shifts both side edges, 100 to 92 and 500 to
    // 492; sizing with the down arrow shifts the bottom edge alone, 400 to 408.
    for (const Case& c : {Case{SC_MOVE, VK_LEFT, RECT{92, 100, 492, 400}}, Case{SC_SIZE, VK_DOWN, RECT{100, 100, 500, 408}}}) {
        SCOPED_TRACE(c.command);
        // The second case starts from where the first one left the window, so the window is put
        // back first.
        MoveWindow(main, kStart.left, kStart.top, kStart.right - kStart.left, kStart.bottom - kStart.top, TRUE);
        pumpMessages();
        // The keys must be waiting before the command is sent: SendMessage returns only when the
        // move or size loop ends, and Return is what ends it. Pumping messages in between would
        // use the keys up too early.
        for (WPARAM vk : {c.arrow, VK_RETURN}) {
            Win16InjectKey(vk, TRUE);
            Win16InjectKey(vk, FALSE);
        }
        SendMessage(main, WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(windowRect(main), c.expected);
        pumpMessages();
    }
}

TEST_F(Frame, AWindowMayDestroyItselfInAnswerToAScrollArrow)
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    RECT client = clientRect(main);
    POINT origin = clientOrigin(main);
    // The window goes away in the middle of the press on the arrow, so the scroll loop has to
    // finish without a window to go on with.
    reaction = [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_VSCROLL)
            DestroyWindow(hwnd);
        return 0;
    };
    click(origin.x + client.right + bar / 2, origin.y + client.bottom - bar / 2);
    EXPECT_FALSE(IsWindow(main));
}

TEST_F(Frame, HugeScrollRangesAreHeldToSixteenBits)
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    RECT client = clientRect(main);
    POINT origin = clientOrigin(main);
    // The limits are given in the wrong order and outside 16 bits. They have to be clamped and put
    // in order: cutting off the upper bits instead would turn INT_MAX into -1 and INT_MIN into 0.
    SetScrollRange(main, SB_VERT, INT_MAX, INT_MIN, TRUE);
    SetScrollPos(main, SB_VERT, INT_MAX, TRUE);
    int low = 0, high = 0;
    GetScrollRange(main, SB_VERT, &low, &high);
    EXPECT_EQ(low, -32768);
    EXPECT_EQ(high, 32767);
    EXPECT_EQ(GetScrollPos(main, SB_VERT), 32767);
    const int x = origin.x + client.right + bar / 2;
    log.clear();
    // The position is at the maximum, so the thumb rests just above the down arrow; it is pulled
    // to the top of the track, which stands for the lowest value.
    drag(POINT{x, origin.y + client.bottom - bar - bar / 2}, POINT{x, origin.y + bar});
    auto scrolls = logged({WM_VSCROLL}, main);
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[scrolls.size() - 2].wParam, SB_THUMBPOSITION);
    // The position travels in the low word of lParam. LOWORD gives 32768 without a sign, and the
    // cast to SHORT turns that back into -32768.
    EXPECT_EQ(static_cast<SHORT>(LOWORD(scrolls[scrolls.size() - 2].lParam)), -32768);
}

TEST_F(Frame, DraggingTheThumbTracksAndEndsAtItsPosition)
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    RECT client = clientRect(main);
    POINT origin = clientOrigin(main);
    SetScrollRange(main, SB_VERT, 0, 100, TRUE);
    const int x = origin.x + client.right + bar / 2;
    log.clear();
    // The position is still 0, so the thumb lies right below the up arrow. The drag ends past the
    // end of the track, where the position has to be held at 100.
    drag(POINT{x, origin.y + bar + bar / 2}, POINT{x, origin.y + client.bottom});
    auto scrolls = logged({WM_VSCROLL}, main);
    // At least one track message, the final position and the end message; how many track messages
    // come depends on the moves made during the drag.
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls.front().wParam, SB_THUMBTRACK);
    const auto& position = scrolls[scrolls.size() - 2];
    EXPECT_EQ(position.wParam, SB_THUMBPOSITION);
    EXPECT_EQ(LOWORD(position.lParam), 100);
    EXPECT_EQ(scrolls.back().wParam, SB_ENDSCROLL);
}
