// The Button class driven by mouse and keyboard: clicks, check boxes, radio groups, states.
#include "test_controls_fixture.h"

namespace {

// Drives Button windows with mouse input, injected keys and sent messages, then compares check
// state, pushed and focus bits, dialog codes and screen pixels with what the button's style calls
// for. Windows come from one helper, and the parent's notifications are read from the shared
// `notifications` list or, filtered by code, through withCode. Two parameterized suites run a
// table of styles through the same steps, and the radio group fixture adds two neighbouring groups
// with known starting checks. Injected keys need pumpMessages before their effect is checked.
constexpr WORD kId = 101;

class ButtonTest : public ControlsTest {
protected:
    // The default id and rectangle suit a test with one button. A second button needs its own of
    // both, or the two would overlap and their notifications would differ in the handle alone.
    HWND button(DWORD style, WORD id = kId, RECT r = {10, 10, 110, 34}, const char* text = "&Push")
    {
        return control("Button", text, style, r, id);
    }
};

TEST_F(ButtonTest, MouseClickSendsOneClickedWithIdHandleAndCode)
{
    HWND hwnd = button(BS_PUSHBUTTON);
    clickIn(hwnd, 20, 10);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0], (Notification{kId, hwnd, BN_CLICKED}));
    // The press takes the mouse capture, so a finished click has to give it back while the focus
    // stays on the button.
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(ButtonTest, PressReleasedOutsideSendsNothing)
{
    HWND hwnd = button(BS_PUSHBUTTON);
    pressIn(hwnd, 20, 10);
    // The mask leaves out the other state bits, such as the focus bit, which may be set as well
    // after a press.
    EXPECT_EQ(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    // The point (300, 200) lies well outside the 100 by 24 button. The pushed look must go while
    // the mouse is away, although the capture is still held.
    moveIn(hwnd, 300, 200);
    EXPECT_EQ(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    release();
    EXPECT_TRUE(withCode(BN_CLICKED).empty());
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ButtonTest, PressThatLeavesAndComesBackStillClicks)
{
    HWND hwnd = button(BS_PUSHBUTTON);
    pressIn(hwnd, 20, 10);
    moveIn(hwnd, 300, 200);
    // Coming back inside before the release makes the press count again, since what decides is
    // where the button is let go.
    moveIn(hwnd, 30, 12);
    release();
    EXPECT_EQ(withCode(BN_CLICKED).size(), 1u);
}

TEST_F(ButtonTest, SpaceDownThenUpClicksOnce)
{
    HWND hwnd = button(BS_PUSHBUTTON);
    SetFocus(hwnd);
    Win16InjectKey(VK_SPACE, TRUE);
    Win16InjectKey(VK_SPACE, TRUE); // auto-repeat
    pumpMessages();
    // Neither the first key down nor the repeat may click; the click belongs to the key up.
    EXPECT_TRUE(withCode(BN_CLICKED).empty());
    // No mask here: the whole state must be pushed plus focus, with no check bits.
    EXPECT_EQ(SendMessage(hwnd, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    Win16InjectKey(VK_SPACE, FALSE);
    pumpMessages();
    ASSERT_EQ(withCode(BN_CLICKED).size(), 1u);
    EXPECT_EQ(withCode(BN_CLICKED)[0], (Notification{kId, hwnd, BN_CLICKED}));
}

TEST_F(ButtonTest, FocusLostDuringSpaceCancelsTheClick)
{
    HWND hwnd = button(BS_PUSHBUTTON);
    HWND other = button(BS_PUSHBUTTON, kId + 1, {10, 50, 110, 74});
    SetFocus(hwnd);
    Win16InjectKey(VK_SPACE, TRUE);
    pumpMessages();
    // The focus moves between key down and key up, so the key up goes to a button that never saw
    // the key down. The list holds notifications of both buttons, so the empty result covers the
    // two of them.
    SetFocus(other);
    Win16InjectKey(VK_SPACE, FALSE);
    pumpMessages();
    EXPECT_TRUE(withCode(BN_CLICKED).empty());
}

// One button style and the check state expected after successive clicks, starting from an
// unchecked button.
struct CheckCase {
    DWORD style;
    std::vector<WPARAM> afterClicks; // BM_GETCHECK after each of three clicks
};

class CheckBoxTest : public ButtonTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckBoxTest, ClicksChangeTheCheckAsTheTypeSays)
{
    HWND hwnd = button(GetParam().style);
    // The check carries over from one click to the next: BS_AUTO3STATE goes 0, 1, 2 and back to 0,
    // while BS_CHECKBOX stays 0 because setting its check is left to the program.
    for (WPARAM expected : GetParam().afterClicks) {
        clickIn(hwnd, 5, 10);
        EXPECT_EQ(SendMessage(hwnd, BM_GETCHECK, 0, 0), static_cast<LRESULT>(expected));
    }
    // A click notifies whether or not it changed the check, so even the types that stay at 0 give
    // three notifications.
    EXPECT_EQ(withCode(BN_CLICKED).size(), GetParam().afterClicks.size());
}

INSTANTIATE_TEST_SUITE_P(Types, CheckBoxTest,
                         ::testing::Values(CheckCase{BS_AUTOCHECKBOX, {1, 0, 1}}, CheckCase{BS_CHECKBOX, {0, 0, 0}},
                                           CheckCase{BS_AUTO3STATE, {1, 2, 0}},
                                           CheckCase{BS_RADIOBUTTON, {0, 0, 0}},
                                           CheckCase{BS_AUTORADIOBUTTON, {1, 1, 1}}));

TEST_F(ButtonTest, SetCheckOnPlainTypesIsKeptAndPushButtonsHaveNone)
{
    HWND box = button(BS_CHECKBOX);
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessage(box, BM_SETCHECK, BST_INDETERMINATE, 0); // not a three-state box
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    HWND push = button(BS_PUSHBUTTON, kId + 1, {10, 50, 110, 74});
    SendMessage(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessage(push, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// Two radio groups as a dialog lays them out: a group box, its first radio with WS_GROUP,
// and the next group starting at the next WS_GROUP control.
class RadioGroupTest : public ButtonTest {
protected:
    // Creation order matters, because a group runs from one WS_GROUP sibling to the next: a1 to a3
    // form the first group and b1 opens the second. The group box has WS_GROUP itself, and a1
    // starts a new group right after it.
    void SetUp() override
    {
        ButtonTest::SetUp();
        button(BS_GROUPBOX | WS_GROUP, 200, {0, 0, 200, 120}, "Group");
        a1 = button(BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 201, {5, 20, 150, 40}, "A1");
        a2 = button(BS_AUTORADIOBUTTON, 202, {5, 45, 150, 65}, "A2");
        a3 = button(BS_AUTORADIOBUTTON, 203, {5, 70, 150, 90}, "A3");
        b1 = button(BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 301, {205, 20, 350, 40}, "B1");
        b2 = button(BS_AUTORADIOBUTTON, 302, {205, 45, 350, 65}, "B2");
        // Both groups begin with their first radio checked, so a test can see a check go away in
        // one and stay in the other. The list is then cleared so that tests count their own clicks
        // alone.
        clickIn(a1, 5, 10);
        clickIn(b1, 5, 10);
        notifications.clear();
    }

    static LRESULT checked(HWND hwnd) { return SendMessage(hwnd, BM_GETCHECK, 0, 0); }

    HWND a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0;
};

TEST_F(RadioGroupTest, ClickChecksOneAndUnchecksOnlyItsOwnGroup)
{
    clickIn(a3, 5, 10);
    EXPECT_EQ(checked(a1), 0);
    EXPECT_EQ(checked(a2), 0);
    EXPECT_EQ(checked(a3), 1);
    EXPECT_EQ(checked(b1), 1);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0], (Notification{203, a3, BN_CLICKED}));

    clickIn(b2, 5, 10);
    EXPECT_EQ(checked(b1), 0);
    EXPECT_EQ(checked(b2), 1);
    EXPECT_EQ(checked(a3), 1);
}

TEST_F(RadioGroupTest, ClickOnTheLastOfAGroupReachesBackToItsFirst)
{
    clickIn(b2, 5, 10);
    // b2 is the last control created, so unchecking it from b1 and b1 from it needs a search in
    // both directions. a1 staying checked shows that the search does not run on into the first
    // group.
    clickIn(b1, 5, 10);
    EXPECT_EQ(checked(b1), 1);
    EXPECT_EQ(checked(b2), 0);
    EXPECT_EQ(checked(a1), 1);
}

// A program's synchronous press (button messages sent with both parameters 0) behaves as a click.
TEST_F(RadioGroupTest, SentButtonMessagesCheckLikeAClick)
{
    SendMessage(a2, WM_LBUTTONDOWN, 0, 0);
    SendMessage(a2, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(checked(a1), 0);
    EXPECT_EQ(checked(a2), 1);
    EXPECT_EQ(withCode(BN_CLICKED).size(), 1u);
}

TEST_F(RadioGroupTest, DialogButtonHelpersCheckByIdentifier)
{
    EXPECT_EQ(IsDlgButtonChecked(parent, 201), BST_CHECKED);
    // The first two numbers bound the range and the third is the radio to check: 202 gets the
    // check, while 201 and 203 lose or stay without it.
    EXPECT_TRUE(CheckRadioButton(parent, 201, 203, 202));
    EXPECT_EQ(IsDlgButtonChecked(parent, 201), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(parent, 202), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(parent, 203), BST_UNCHECKED);
    EXPECT_TRUE(CheckDlgButton(parent, 301, BST_UNCHECKED));
    EXPECT_EQ(IsDlgButtonChecked(parent, 301), BST_UNCHECKED);
    // No control has the id 999, so the setter reports failure and the query below answers 0.
    EXPECT_FALSE(CheckDlgButton(parent, 999, BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(parent, 999), 0);
    // Checks set by a program do not notify the parent, unlike clicks.
    EXPECT_TRUE(notifications.empty());
}

TEST_F(ButtonTest, DisabledButtonIgnoresMouseAndSpace)
{
    HWND hwnd = button(BS_AUTOCHECKBOX);
    EnableWindow(hwnd, FALSE);
    clickIn(hwnd, 5, 10);
    // SendMessage reaches the window procedure even when the window is disabled, so the class
    // itself has to ignore the key.
    SendMessage(hwnd, WM_KEYDOWN, VK_SPACE, 0);
    SendMessage(hwnd, WM_KEYUP, VK_SPACE, 0);
    pumpMessages();
    EXPECT_EQ(SendMessage(hwnd, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(notifications.empty());
}

// One button style and the exact WM_GETDLGCODE answer expected of it.
struct DlgCodeCase {
    DWORD style;
    LRESULT code;
};

class ButtonDlgCodeTest : public ButtonTest, public ::testing::WithParamInterface<DlgCodeCase> {};

TEST_P(ButtonDlgCodeTest, TypesAnswerTheirDialogCode)
{
    HWND hwnd = button(GetParam().style);
    EXPECT_EQ(SendMessage(hwnd, WM_GETDLGCODE, 0, 0), GetParam().code);
}

// The dialog manager finds default buttons and radio buttons by these codes. Check boxes answer
// plain DLGC_BUTTON, and a group box answers DLGC_STATIC since it takes no input.
INSTANTIATE_TEST_SUITE_P(Types, ButtonDlgCodeTest,
                         ::testing::Values(DlgCodeCase{BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                                           DlgCodeCase{BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
                                           DlgCodeCase{BS_AUTOCHECKBOX, DLGC_BUTTON},
                                           DlgCodeCase{BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
                                           DlgCodeCase{BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
                                           DlgCodeCase{BS_GROUPBOX, DLGC_STATIC}));

TEST_F(ButtonTest, SetStyleSwitchesTheDefaultPushButtonAndItsFrame)
{
    HWND hwnd = button(BS_PUSHBUTTON);
    pumpMessages();
    POINT corner = screenPoint(hwnd, 0, 0);
    // The corner pixel is sampled before the style changes, as the reference for the last check.
    COLORREF plain = Win16ScreenPixel(corner.x, corner.y);
    SendMessage(hwnd, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    pumpMessages();
    EXPECT_EQ(SendMessage(hwnd, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(Win16ScreenPixel(corner.x, corner.y), GetSysColor(COLOR_WINDOWFRAME));
    // If the plain corner already had the frame colour, the comparison above would prove nothing.
    EXPECT_NE(plain, GetSysColor(COLOR_WINDOWFRAME));
    SendMessage(hwnd, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    pumpMessages();
    EXPECT_EQ(Win16ScreenPixel(corner.x, corner.y), plain);
}

// A label too long for its push button is cut inside the button's 3-D edge.
TEST_F(ButtonTest, LongLabelLeavesThePushButtonsEdgeWhole)
{
    HWND hwnd = button(BS_PUSHBUTTON, kId, {10, 10, 50, 34}, "A label far too long for it");
    pumpMessages();
    RECT rc;
    GetClientRect(hwnd, &rc);
    POINT origin = screenPoint(hwnd, 0, 0);
    // Two rows at the top and bottom are left out, where the horizontal edges run. With a client
    // width of 40 the columns probed are 0, 1 and 38, and none may hold the label's text colour.
    for (int y = 2; y < rc.bottom - 2; ++y)
        for (int x : {0, 1, static_cast<int>(rc.right) - 2}) // the light edge, and the shadow inside the dark one
            EXPECT_NE(Win16ScreenPixel(origin.x + x, origin.y + y), GetSysColor(COLOR_BTNTEXT)) << x << ", " << y;
}

TEST_F(ButtonTest, GroupBoxLetsClicksThroughAndNeverNotifies)
{
    HWND group = button(BS_GROUPBOX, kId, {10, 10, 200, 100}, "Group");
    clickIn(group, 50, 50);
    EXPECT_TRUE(notifications.empty());
    EXPECT_NE(GetFocus(), group);
}

// A shorter caption replaces a longer one whole: none of the old letters stay beside it.
TEST_F(ButtonTest, GroupBoxShorterCaptionLeavesNoTraceOfTheLongerOne)
{
    HWND group = button(BS_GROUPBOX, kId, {10, 10, 300, 100}, "A much longer caption than before");
    SetWindowText(group, "Ab");
    pumpMessages();
    POINT origin = screenPoint(group, 0, 0);
    int lastInk = -1;
    // Columns are scanned from left to right, so lastInk ends as the rightmost one with text
    // colour in the caption's 16 rows. It stays -1 if nothing was drawn, which fails the lower
    // bound; the upper bound of 40 fails if letters of the longer caption remain.
    for (int x = 0; x < 290; ++x)
        for (int y = 0; y < 16; ++y)
            if (Win16ScreenPixel(origin.x + x, origin.y + y) == GetSysColor(COLOR_BTNTEXT))
                lastInk = x;
    EXPECT_GT(lastInk, 8);
    EXPECT_LT(lastInk, 40);
}

} // namespace
