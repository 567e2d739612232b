// Mouse input as the user gives it: routing, coordinates, capture, double-clicks, activation,
// and windows that take no input.
#include "message_test.h"

namespace {

// Each test starts with one window whose client origin is screen (100, 100), so expected client
// coordinates are the injected ones less 100 on both axes.
class Mouse : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        hwnd = makeWindow(RECT{100, 100, 300, 250});
        // Drops the messages of the window's creation, so the tests count only what their own
        // input causes.
        log.clear();
    }

    // Reads the two halves of lParam as signed numbers, so a point left of or above the client
    // origin comes out negative.
    static POINT pointOf(const LoggedMessage& m) { return MAKEPOINT(m.lParam); }

    HWND hwnd = 0;
};

TEST_F(Mouse, ClientMessagesCarryClientCoordinatesAndKeyFlags)
{
    Win16InjectKey(VK_SHIFT, TRUE);
    Win16InjectMouseMove(150, 160);
    Win16InjectButton(Win16Button::Left, TRUE);
    // Control goes down after the left press and before the right one. The left press must
    // therefore lack MK_CONTROL although everything is injected before the first message is taken:
    // the flags belong to the moment of injection, not of retrieval.
    Win16InjectKey(VK_CONTROL, TRUE);
    Win16InjectButton(Win16Button::Right, TRUE);
    pumpMessages();

    auto moves = logged({WM_MOUSEMOVE}, hwnd);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(pointOf(moves[0]).x, 50);
    EXPECT_EQ(pointOf(moves[0]).y, 60);
    EXPECT_EQ(moves[0].wParam, MK_SHIFT);
    auto left = logged({WM_LBUTTONDOWN}, hwnd);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].wParam, MK_LBUTTON | MK_SHIFT);
    auto right = logged({WM_RBUTTONDOWN}, hwnd);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].wParam, MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL);
}

TEST_F(Mouse, TheFrameGetsNonClientMessagesInScreenCoordinates)
{
    HWND framed = makeWindow(RECT{400, 100, 700, 400}, WS_OVERLAPPEDWINDOW);
    // Half a caption height below the top frame, so the point lies in the caption whatever the
    // system metrics are.
    const int y = 100 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    log.clear();
    Win16InjectMouseMove(550, y);
    pumpMessages();

    // Asks for both kinds of move, so a count of one also shows that no client move came along
    // with the non-client one.
    auto moves = logged({WM_NCMOUSEMOVE, WM_MOUSEMOVE}, framed);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].message, WM_NCMOUSEMOVE);
    // A non-client message carries the hit-test code in wParam, where a client message carries the
    // key flags.
    EXPECT_EQ(static_cast<LRESULT>(moves[0].wParam), HTCAPTION);
    EXPECT_EQ(pointOf(moves[0]).x, 550);
    EXPECT_EQ(pointOf(moves[0]).y, y);
}

TEST_F(Mouse, TheCaptureWindowGetsMovesOutsideItWithSignedCoordinates)
{
    HWND other = makeWindow(RECT{400, 100, 500, 200});
    // SetCapture returns the window that held the capture before, and 0 means there was none.
    EXPECT_EQ(SetCapture(hwnd), 0);
    EXPECT_EQ(GetCapture(), hwnd);
    log.clear();
    // The first point lies over the other window and the second over neither. Both belong to the
    // capture window, at 450 - 100 = 350 and at (50 - 100, 40 - 100) = (-50, -60).
    Win16InjectMouseMove(450, 150);
    Win16InjectMouseMove(50, 40);
    pumpMessages();
    // No window is named here, so a move that went to the other window would show up as well.
    auto moves = logged({WM_MOUSEMOVE});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].hwnd, hwnd);
    EXPECT_EQ(pointOf(moves[0]).x, 350);
    EXPECT_EQ(pointOf(moves[1]).x, -50);
    EXPECT_EQ(pointOf(moves[1]).y, -60);

    ReleaseCapture();
    EXPECT_EQ(GetCapture(), 0);
    log.clear();
    // The same point as the first captured move now reaches the window under it, which shows that
    // the capture alone had redirected it.
    Win16InjectMouseMove(450, 150);
    pumpMessages();
    EXPECT_TRUE(logged({WM_MOUSEMOVE}, hwnd).empty());
    EXPECT_EQ(logged({WM_MOUSEMOVE}, other).size(), 1u);
}

// The whole gesture is injected before the first message is handled. The capture is set only while
// the press is handled, so the move to (20, 20) can reach the window only if its target is chosen
// when it is taken from the queue. Choosing targets at injection would lose both that move and the
// release.
TEST_F(Mouse, AQueuedGestureIsRoutedAsItsMessagesAreTaken)
{
    reaction = [](HWND h, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == WM_LBUTTONDOWN)
            SetCapture(h);
        if (msg == WM_LBUTTONUP)
            ReleaseCapture();
        return 0;
    };
    Win16InjectMouseMove(150, 150);
    Win16InjectButton(Win16Button::Left, TRUE);
    Win16InjectMouseMove(20, 20);
    Win16InjectButton(Win16Button::Left, FALSE);
    // Comes after the release has ended the capture and lies outside the window, so it must be
    // missing from the four messages seen.
    Win16InjectMouseMove(30, 30);
    pumpMessages();

    auto seen = logged({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}, hwnd);
    EXPECT_EQ(kindsOf(seen), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP}));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(pointOf(seen[2]).x, -80);
    EXPECT_EQ(seen[2].wParam, MK_LBUTTON);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Mouse, APeekForOtherMessagesLeavesTheInputWaiting)
{
    HWND other = makeWindow(RECT{400, 100, 500, 200});
    // Fixes the starting state, so a later change of active window can come only from the press.
    SetActiveWindow(hwnd);
    Win16InjectMouseMove(450, 150);
    Win16InjectButton(Win16Button::Left, TRUE);
    MSG msg;
    // A filter that excludes mouse messages must neither take the input nor cause its side
    // effects, such as activation.
    EXPECT_FALSE(PeekMessage(&msg, 0, WM_TIMER, WM_TIMER, PM_REMOVE | PM_NOYIELD));
    EXPECT_EQ(GetActiveWindow(), hwnd) << "the press is not routed yet";
    // The range admits both waiting events, but one call takes one message, and the move was
    // injected first.
    ASSERT_TRUE(PeekMessage(&msg, 0, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE | PM_NOYIELD));
    EXPECT_EQ(msg.message, WM_MOUSEMOVE);
    EXPECT_EQ(msg.hwnd, other);
    EXPECT_EQ(GetActiveWindow(), hwnd) << "only the move is routed";
    // Taking the press is what activates the window under it.
    pumpMessages();
    EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(Mouse, DoubleClicksNeedTheClassTimeAndDistance)
{
    struct Case {
        const char* cls;
        Win16Button button;
        DWORD delay;
        int dx;
        UINT expected;
    };
    // Both limits are inclusive: 500 ms and 4 pixels still make a double-click, 501 ms or 5 pixels
    // give a plain press. The last row meets both limits but uses a class that does not ask for
    // double-clicks.
    const Case cases[] = {
        {kDoubleClickClass, Win16Button::Left, 100, 0, WM_LBUTTONDBLCLK},
        {kDoubleClickClass, Win16Button::Right, 100, 0, WM_RBUTTONDBLCLK},
        {kDoubleClickClass, Win16Button::Middle, 100, 0, WM_MBUTTONDBLCLK},
        {kDoubleClickClass, Win16Button::Left, 500, 0, WM_LBUTTONDBLCLK},
        {kDoubleClickClass, Win16Button::Left, 501, 0, WM_LBUTTONDOWN},
        {kDoubleClickClass, Win16Button::Left, 100, 4, WM_LBUTTONDBLCLK},
        {kDoubleClickClass, Win16Button::Left, 100, 5, WM_LBUTTONDOWN},
        {kPlainClass, Win16Button::Left, 100, 0, WM_LBUTTONDOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cls << " delay " << c.delay << " dx " << c.dx);
        HWND target = makeWindow(RECT{400, 300, 600, 500}, WS_POPUP, 0, c.cls);
        click(450, 350, c.button);
        advance(c.delay);
        // Forgets the first click, so the one press left in the log is the second.
        log.clear();
        click(450 + c.dx, 350, c.button);
        // Lists the presses of all three buttons, so the count also rules out a plain press sent
        // beside the double-click.
        auto presses = logged(
            {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK}, target);
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].message, c.expected);
        DestroyWindow(target);
        // Moves well past the 500 ms limit, so the first click of the next case cannot pair with
        // the last one of this case.
        advance(1000);
    }
}

// The clock is not advanced between the clicks, so the third is near enough in time and place to
// pair with the second. It still counts as a first press, because a double-click uses up both of
// its clicks.
TEST_F(Mouse, APressAfterADoubleClickStartsAnew)
{
    HWND target = makeWindow(RECT{400, 300, 600, 500}, WS_POPUP, 0, kDoubleClickClass);
    click(450, 350);
    click(450, 350);
    click(450, 350);
    EXPECT_EQ(kindsOf(logged({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, target)),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Mouse, AClickOnADisabledWindowGoesNowhere)
{
    for (bool disableParent : {true, false}) {
        SCOPED_TRACE(disableParent ? "disabled parent" : "disabled child");
        HWND parent = makeWindow(RECT{400, 300, 600, 500});
        // Child coordinates are relative to the parent, so the child covers screen (410, 310) to
        // (500, 400) and the click at (450, 350) falls inside it.
        HWND child = makeWindow(RECT{10, 10, 100, 100}, WS_CHILD, parent);
        EnableWindow(disableParent ? parent : child, FALSE);
        log.clear();
        click(450, 350);
        // Checks every window in the log: a click on a disabled child must not fall through to its
        // enabled parent either.
        EXPECT_TRUE(logged({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}).empty());
        DestroyWindow(parent);
    }
}

TEST_F(Mouse, WhileASystemModalWindowExistsOnlyItTakesClicks)
{
    HWND modal = makeWindow(RECT{400, 300, 600, 500});
    SetSysModalWindow(modal);
    log.clear();
    // This click lies in the fixture's window and the next in the modal one, so a single press
    // shows that the first was dropped and not redirected.
    click(150, 150);
    click(450, 350);
    auto presses = logged({WM_LBUTTONDOWN});
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].hwnd, modal);
}

TEST_F(Mouse, AClickActivatesAnInactiveTopLevelWindow)
{
    struct Case {
        LRESULT answer;
        bool activates;
        bool clickArrives;
    };
    // An answer of 0 counts as MA_ACTIVATE. Activation and delivery of the click are independent,
    // so the four MA_ answers cover each combination.
    const Case cases[] = {
        {0, true, true},
        {MA_ACTIVATE, true, true},
        {MA_ACTIVATEANDEAT, true, false},
        {MA_NOACTIVATE, false, true},
        {MA_NOACTIVATEANDEAT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer);
        HWND target = makeWindow(RECT{400, 300, 600, 500});
        HWND child = makeWindow(RECT{10, 10, 100, 100}, WS_CHILD, target);
        // The target must be inactive before the click, or there would be nothing to activate.
        SetActiveWindow(hwnd);
        // Gives the same answer for whichever window is asked, so the child under the cursor and
        // its parent cannot disagree.
        reaction = [&c](HWND, UINT msg, WPARAM, LPARAM) -> LRESULT { return msg == WM_MOUSEACTIVATE ? c.answer : 0; };
        log.clear();
        click(450, 350);
        // Removed before the windows go, so the answer of this case does not reach into the next
        // one.
        reaction = nullptr;
        EXPECT_EQ(GetActiveWindow() == target, c.activates);
        EXPECT_EQ(logged({WM_LBUTTONDOWN}, child).size(), c.clickArrives ? 1u : 0u);
        auto activations = logged({WM_ACTIVATE}, target);
        if (c.activates) {
            ASSERT_EQ(activations.size(), 1u);
            // WA_CLICKACTIVE tells the window that a mouse click activated it and not a call.
            EXPECT_EQ(activations[0].wParam, WA_CLICKACTIVE);
        }
        DestroyWindow(target);
    }
}

// The reaction returns 0, which would normally activate the target. The window has to be checked
// again after the message returns, since its handler may have destroyed it.
TEST_F(Mouse, AWindowThatGoesDuringItsMouseActivateTakesNoActivation)
{
    HWND target = makeWindow(RECT{400, 300, 600, 500});
    SetActiveWindow(hwnd);
    reaction = [target](HWND h, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (h == target && msg == WM_MOUSEACTIVATE)
            DestroyWindow(h);
        return 0;
    };
    log.clear();
    click(450, 350);
    EXPECT_FALSE(IsWindow(target));
    EXPECT_EQ(GetActiveWindow(), hwnd);
    EXPECT_EQ(GetFocus(), hwnd);
    // The old window must not even be told that it loses activation, so the check has to come
    // before any WM_ACTIVATE is sent.
    EXPECT_TRUE(logged({WM_ACTIVATE}, hwnd).empty());
}

TEST_F(Mouse, AParentMayDestroyItselfWhenItsChildAsksForTheCursor)
{
    HWND parent = makeWindow(RECT{400, 300, 600, 500});
    HWND child = makeWindow(RECT{10, 10, 100, 100}, WS_CHILD, parent);
    // The cursor is over the child but only the parent reacts, so WM_SETCURSOR has to travel up
    // from the child. The parent then destroys both windows while the child's message is still
    // being handled, and the code it returns to must cope with two dead handles.
    reaction = [parent](HWND h, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (h == parent && msg == WM_SETCURSOR)
            DestroyWindow(h);
        return 0;
    };
    Win16InjectMouseMove(450, 350);
    pumpMessages();
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(Mouse, SetCursorPosMovesTheCursorLikeTheUser)
{
    // The position changes at once, while the WM_MOUSEMOVE waits in the queue until the pump runs.
    SetCursorPos(120, 130);
    POINT pt{};
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 120);
    EXPECT_EQ(pt.y, 130);
    pumpMessages();
    auto moves = logged({WM_MOUSEMOVE}, hwnd);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(pointOf(moves[0]).x, 20);

    // Positions are clamped to the screen: -10 becomes 0, and 100000 becomes the last row, the
    // screen height less one.
    SetCursorPos(-10, 100000);
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 0);
    EXPECT_EQ(pt.y, GetSystemMetrics(SM_CYSCREEN) - 1);
}

} // namespace
