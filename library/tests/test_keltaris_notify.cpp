// Notifications from real mouse and key input on a bar: kinds, field indices, and the click,
// double-click, focus and space-key rules.
#include "bar_fixture.h"

#include <vector>

namespace {

constexpr WORD kMove = WM_MOUSEMOVE;
constexpr WORD kDown = WM_LBUTTONDOWN;
constexpr WORD kUp = WM_LBUTTONUP;
constexpr WORD kDouble = WM_LBUTTONDBLCLK;
constexpr WORD kClick = WM_COMMAND;
constexpr WORD kKey = WM_KEYDOWN;

class KeltarisNotify : public BarTest {
protected:
    // Four fields of 50 pixels from x = 0 and a field to the right edge.
    HWND makeBar(WORD flags, WORD message = kNotify)
    {
        const auto bar =
            static_cast<HWND>(KLX_SET(parent, kBarId, message, flags, 0, 0, "L_D_50,L_D_50,L_D_50,L_D_50,"));
        pumpMessages();
        return bar;
    }

    // The middle of field i in screen coordinates.
    POINT fieldPoint(HWND bar, int i) const
    {
        // 25 is half of a field's 50 pixels: field 2 starts at 100, so its point is x = 125.
        const auto left = static_cast<int>(KLX_FIELDPOS(bar, static_cast<SHORT>(i)));
        return onBar(bar, left + 25, middleRow(bar));
    }

    static void moveTo(POINT pt)
    {
        Win16InjectMouseMove(pt.x, pt.y);
    }
    // The press lands wherever the pointer is, so moveTo has to come first.
    static void button(bool down)
    {
        Win16InjectButton(Win16Button::Left, down ? TRUE : FALSE);
    }
    static void clickAt(POINT pt)
    {
        moveTo(pt);
        button(true);
        button(false);
    }

    // The kinds and fields of the notifications, in order.
    static std::vector<std::pair<WORD, SHORT>> kinds(const std::vector<Notification>& got)
    {
        std::vector<std::pair<WORD, SHORT>> out;
        for (const Notification& n : got)
            out.emplace_back(n.kind, n.field);
        return out;
    }
};

using Kinds = std::vector<std::pair<WORD, SHORT>>;

// A key-down's own notification hit-tests its repeat count (1) as a position: field 0 here.
constexpr SHORT kKeyField = 0;

TEST_F(KeltarisNotify, MovingOverAFieldPostsItsIndexAndTheButtonState)
{
    const HWND bar = makeBar(5);
    moveTo(fieldPoint(bar, 2));
    const auto got = collect();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].field, 2);
    EXPECT_EQ(got[0].kind, kMove);
    EXPECT_EQ(got[0].wParam, 0);
}

TEST_F(KeltarisNotify, PressAndReleaseOverOneFieldIsAClickThatTakesTheFocus)
{
    const HWND bar = makeBar(5);
    moveTo(fieldPoint(bar, 2));
    collect();
    button(true);
    button(false);
    EXPECT_EQ(kinds(collect()), (Kinds{{kDown, 2}, {kUp, 2}, {kClick, 2}}));
    EXPECT_EQ(GetFocus(), bar);

    // Space repeats the click for the field last clicked, 2, while the key's own notification
    // carries field 0. The list is collected before the key is let go, so the key-up is not in it.
    Win16InjectKey(VK_SPACE, TRUE);
    const auto keys = collect();
    Win16InjectKey(VK_SPACE, FALSE);
    EXPECT_EQ(kinds(keys), (Kinds{{kKey, kKeyField}, {kClick, 2}}));
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front().wParam, VK_SPACE);
}

TEST_F(KeltarisNotify, WithoutTheFocusFlagAClickLeavesTheFocusAlone)
{
    const HWND bar = makeBar(1);
    SetFocus(parent);
    clickAt(fieldPoint(bar, 1));
    EXPECT_EQ(kinds(collect()), (Kinds{{kMove, 1}, {kDown, 1}, {kUp, 1}, {kClick, 1}}));
    EXPECT_EQ(GetFocus(), parent);
}

TEST_F(KeltarisNotify, ReleaseOverAnotherFieldIsNoClickAndForgetsThePress)
{
    const HWND bar = makeBar(5);
    moveTo(fieldPoint(bar, 1));
    button(true);
    moveTo(fieldPoint(bar, 2));
    button(false);
    EXPECT_EQ(kinds(collect()), (Kinds{{kMove, 1}, {kDown, 1}, {kMove, 2}, {kUp, 2}}));
    // No click has given the bar the focus, so it is set by hand for the key to arrive. The click
    // on -1 then shows that field 1 was dropped.
    SetFocus(bar);
    Win16InjectKey(VK_SPACE, TRUE);
    const auto keys = collect();
    Win16InjectKey(VK_SPACE, FALSE);
    EXPECT_EQ(kinds(keys), (Kinds{{kKey, kKeyField}, {kClick, -1}}));
}

TEST_F(KeltarisNotify, PressAndReleaseOutsideAllFieldsIsAClickOnNoField)
{
    const HWND bar = makeBar(1);
    RECT rc{};
    GetClientRect(bar, &rc);
    // 5 pixels from the right end, past the last field's edge at 200.
    clickAt(onBar(bar, rc.right - 5, middleRow(bar)));
    EXPECT_EQ(kinds(collect()), (Kinds{{kMove, -1}, {kDown, -1}, {kUp, -1}, {kClick, -1}}));
}

TEST_F(KeltarisNotify, DoubleClicksCountByTheFlags)
{
    // Bit 1 counts a press and release as a click, bit 2 a double-click, and bit 4 lets a counted
    // click take the focus. With 2 the click follows the double-click message at once; with 3 the
    // second click waits for the release, and no additional one comes. With 4 alone nothing
    // counts, so the focus stays where it was.
    const struct {
        WORD flags;
        Kinds expected;
        bool focused;
    } cases[] = {
        {2, {{kDown, 0}, {kUp, 0}, {kDouble, 0}, {kClick, 0}, {kUp, 0}}, false},
        {6, {{kDown, 0}, {kUp, 0}, {kDouble, 0}, {kClick, 0}, {kUp, 0}}, true},
        {3, {{kDown, 0}, {kUp, 0}, {kClick, 0}, {kDouble, 0}, {kUp, 0}, {kClick, 0}}, false},
        {4, {{kDown, 0}, {kUp, 0}, {kDouble, 0}, {kUp, 0}}, false},
    };
    for (const auto& c : cases) {
        const HWND bar = makeBar(c.flags);
        SetFocus(parent);
        moveTo(fieldPoint(bar, 0));
        collect();
        for (int i = 0; i < 2; ++i) {
            button(true);
            button(false);
        }
        EXPECT_EQ(kinds(collect()), c.expected) << "flags " << c.flags;
        EXPECT_EQ(GetFocus() == bar, c.focused) << "flags " << c.flags;
        // Moves the clock on, so that the next round's first press does not pair with this round's
        // last one as a double-click.
        advance(2000);
    }
}

TEST_F(KeltarisNotify, SpaceWithoutTheFocusFlagIsNoClick)
{
    const HWND bar = makeBar(1);
    // A field has been clicked and the bar gets the focus by hand, so the absent flag 4 is what
    // keeps space from giving a click.
    clickAt(fieldPoint(bar, 3));
    collect();
    SetFocus(bar);
    Win16InjectKey(VK_SPACE, TRUE);
    const auto keys = collect();
    Win16InjectKey(VK_SPACE, FALSE);
    EXPECT_EQ(kinds(keys), (Kinds{{kKey, kKeyField}}));
}

TEST_F(KeltarisNotify, OtherButtonsAreReportedButNeverClick)
{
    const HWND bar = makeBar(7);
    moveTo(fieldPoint(bar, 1));
    collect();
    Win16InjectButton(Win16Button::Right, TRUE);
    Win16InjectButton(Win16Button::Right, FALSE);
    EXPECT_EQ(kinds(collect()), (Kinds{{WM_RBUTTONDOWN, 1}, {WM_RBUTTONUP, 1}}));
}

TEST_F(KeltarisNotify, MessagesAtOrBelowTheReservedLimitOrNegativeSwitchNotificationsOff)
{
    // 0x0414 is the last refused value and 0x0415 the first accepted one; 0x8000 and 0xFFFF are
    // negative as signed 16-bit numbers. Flags 5 would otherwise let the click take the focus, so
    // the focus check shows that this stops as well.
    for (WORD message : {WORD{0}, WORD{0x0413}, WORD{0x0414}, WORD{0x8000}, WORD{0xFFFF}}) {
        const HWND bar = makeBar(5, message);
        SetFocus(parent);
        clickAt(fieldPoint(bar, 1));
        EXPECT_TRUE(collect(message).empty()) << message;
        EXPECT_NE(GetFocus(), bar) << message;
    }
    const HWND bar = makeBar(5, 0x0415);
    moveTo(fieldPoint(bar, 0));
    EXPECT_EQ(collect(0x0415).size(), 1u);
}

TEST_F(KeltarisNotify, ABarWithoutRecordIgnoresTheMouse)
{
    const HWND bar = makeBar(5);
    // The record holds the message and the flags that notifications depend on, so without it the
    // click posts nothing.
    KLX_FREE(bar);
    clickAt(fieldPoint(bar, 1));
    EXPECT_TRUE(collect().empty());
}

} // namespace
