// Focus and activation: the messages and their order, enabling, and the system-modal window.
#include "message_test.h"

namespace {

// Moves focus and activation between two top-level windows, each with one child, and checks both
// the final state and the messages logged on the way. SetUp leaves the first window active and
// focused and then clears the log, so a test sees only what it caused itself. Whole sequences are
// compared through steps, while logged also gives access to the parameters. A test can set
// reaction to act from inside a message.
class Focus : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        first = makeWindow(RECT{100, 100, 300, 250});
        firstChild = makeWindow(RECT{10, 10, 60, 60}, WS_CHILD, first);
        second = makeWindow(RECT{400, 100, 600, 250});
        secondChild = makeWindow(RECT{10, 10, 60, 60}, WS_CHILD, second);
        SetActiveWindow(first);
        SetFocus(first);
        log.clear();
    }

    using Step = std::pair<HWND, UINT>;

    // Reduces the log to pairs of window and message in their logged order, dropping the
    // parameters, so that one comparison covers a whole sequence.
    static std::vector<Step> steps(std::initializer_list<UINT> kinds)
    {
        std::vector<Step> out;
        for (const LoggedMessage& m : logged(kinds))
            out.emplace_back(m.hwnd, m.message);
        return out;
    }

    HWND first = 0;
    HWND firstChild = 0;
    HWND second = 0;
    HWND secondChild = 0;
};

constexpr std::initializer_list<UINT> kFocusMessages = {WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};

TEST_F(Focus, SetFocusKillsTheOldFocusThenSetsTheNew)
{
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(firstChild), first);
    EXPECT_EQ(GetFocus(), firstChild);
    auto seen = logged({WM_SETFOCUS, WM_KILLFOCUS});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].hwnd, first);
    EXPECT_EQ(seen[0].message, WM_KILLFOCUS);
    // Each message names the other side: WM_KILLFOCUS the window that gains the focus, WM_SETFOCUS
    // the one that lost it.
    EXPECT_EQ(seen[0].wParam, firstChild);
    EXPECT_EQ(seen[1].hwnd, firstChild);
    EXPECT_EQ(seen[1].message, WM_SETFOCUS);
    EXPECT_EQ(seen[1].wParam, first);
}

TEST_F(Focus, SetActiveWindowDeactivatesTheOldAndGivesTheNewTheFocus)
{
    EXPECT_EQ(SetActiveWindow(second), first);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), second);
    // Activation is finished on both windows before the focus moves, and the old window is always
    // told before the new one.
    EXPECT_EQ(steps(kFocusMessages), (std::vector<Step>{{first, WM_NCACTIVATE},
                                                        {first, WM_ACTIVATE},
                                                        {second, WM_NCACTIVATE},
                                                        {second, WM_ACTIVATE},
                                                        {first, WM_KILLFOCUS},
                                                        {second, WM_SETFOCUS}}));
    auto activations = logged({WM_ACTIVATE, WM_NCACTIVATE});
    EXPECT_EQ(activations[0].wParam, FALSE);
    EXPECT_EQ(activations[1].wParam, WA_INACTIVE);
    // In Win16 the low word of lParam holds the other window: the one taking over when
    // deactivating, the one left behind when activating.
    EXPECT_EQ(LOWORD(activations[1].lParam), second);
    EXPECT_EQ(activations[2].wParam, TRUE);
    EXPECT_EQ(activations[3].wParam, WA_ACTIVE);
    EXPECT_EQ(LOWORD(activations[3].lParam), first);
}

TEST_F(Focus, AFocusSetDuringActivationStays)
{
    // Sets the focus in the middle of the activation. The layer's own step of focusing the new
    // active window must then leave the child alone.
    reaction = [this](HWND h, UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (h == second && msg == WM_ACTIVATE && w != WA_INACTIVE)
            SetFocus(secondChild);
        return 0;
    };
    SetActiveWindow(second);
    EXPECT_EQ(GetFocus(), secondChild);
}

TEST_F(Focus, FocusOnAChildActivatesItsTopLevelWindow)
{
    SetFocus(secondChild);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetFocus(), secondChild);
    auto seen = steps(kFocusMessages);
    ASSERT_GE(seen.size(), 4u);
    // Only the four activation messages and the last focus message are fixed; whether the focus
    // passes through the parent in between is left open.
    EXPECT_EQ(std::vector<Step>(seen.begin(), seen.begin() + 4), (std::vector<Step>{{first, WM_NCACTIVATE},
                                                                                  {first, WM_ACTIVATE},
                                                                                  {second, WM_NCACTIVATE},
                                                                                  {second, WM_ACTIVATE}}));
    EXPECT_EQ(seen.back(), (Step{secondChild, WM_SETFOCUS}));
}

TEST_F(Focus, ADisabledWindowLosesAndRefusesTheFocus)
{
    SetFocus(firstChild);
    log.clear();
    EXPECT_FALSE(EnableWindow(firstChild, FALSE)) << "it was enabled";
    EXPECT_FALSE(IsWindowEnabled(firstChild));
    // The focus goes to no window at all, not to the parent.
    EXPECT_EQ(GetFocus(), 0);
    // The focus is taken away before the window hears that it is disabled.
    EXPECT_EQ(steps({WM_KILLFOCUS, WM_ENABLE}), (std::vector<Step>{{firstChild, WM_KILLFOCUS}, {firstChild, WM_ENABLE}}));
    EXPECT_EQ(logged({WM_ENABLE})[0].wParam, FALSE);

    // Zero can mean a refusal or that no window had the focus before, and both hold here, so
    // GetFocus has to confirm that nothing moved.
    EXPECT_EQ(SetFocus(firstChild), 0);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_TRUE(EnableWindow(firstChild, TRUE)) << "it was disabled";
    EXPECT_TRUE(IsWindowEnabled(firstChild));
    EXPECT_EQ(logged({WM_ENABLE}).back().wParam, TRUE);
}

TEST_F(Focus, DisablingTheParentTakesTheFocusFromItsChild)
{
    SetFocus(firstChild);
    EnableWindow(first, FALSE);
    // A child cannot keep the focus under a disabled parent, even though its own flag still says
    // enabled.
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_TRUE(IsWindowEnabled(firstChild)) << "only the parent's own flag changes";
}

TEST_F(Focus, WhenTheActiveWindowGoesAnotherTakesOverWithTheFocus)
{
    SetActiveWindow(second);
    DestroyWindow(second);
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetFocus(), first);
}

TEST_F(Focus, AnOwnedWindowThatGoesHandsActivationToItsOwner)
{
    // Not shown, so that only its destruction moves the activation.
    HWND owned = CreateWindow(kPlainClass, "", WS_POPUP, 150, 150, 50, 50, first, 0, instance, nullptr);
    // Activating the second window in between makes it the last active one before the popup, so a
    // choice by recent use or Z order would pick it instead of the owner.
    SetActiveWindow(second);
    SetActiveWindow(owned);
    ASSERT_EQ(GetActiveWindow(), owned);
    DestroyWindow(owned);
    EXPECT_EQ(GetActiveWindow(), first) << "the owner, not the topmost window";
}

TEST_F(Focus, ASystemModalWindowKeepsActivationAndFocus)
{
    // The return value is the previous system-modal window, none here. The call also activates the
    // new one.
    EXPECT_EQ(SetSysModalWindow(second), 0);
    EXPECT_EQ(GetSysModalWindow(), second);
    EXPECT_EQ(GetActiveWindow(), second);
    SetActiveWindow(first);
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(SetFocus(firstChild), 0);
    // The focus may still move inside the modal window, and the returned window shows that the
    // refused call before it changed nothing.
    EXPECT_EQ(SetFocus(secondChild), second);

    // Destroying the window ends the modal state, after which the first window's child can take
    // the focus again.
    DestroyWindow(second);
    EXPECT_EQ(GetSysModalWindow(), 0);
    // Checks only that the child did not already have the focus; which window had it is left open.
    EXPECT_NE(SetFocus(firstChild), firstChild);
    EXPECT_EQ(GetFocus(), firstChild);
}

} // namespace
