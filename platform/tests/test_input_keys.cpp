// Keyboard input as the user gives it: key messages and their flags, the key state with its
// toggles and the host's lock keys, and the characters TranslateMessage makes.
#include "message_test.h"

#include <array>

namespace {

// These are bits of lParam in key messages: 29 tells that Alt is held, 30 that the key was down
// before, 31 that it is being released. The last is written as an unsigned DWORD, because it is
// the sign bit of a 32-bit value.
constexpr LPARAM kAltContext = 1 << 29;
constexpr LPARAM kPreviousDown = 1 << 30;
constexpr DWORD kReleased = 0x80000000u;

class Keys : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        hwnd = makeWindow(RECT{100, 100, 300, 250});
        SetFocus(hwnd);
        // System keys would start menu mode in the default handling.
        reaction = [](HWND, UINT msg, WPARAM, LPARAM) -> LRESULT {
            return msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP || msg == WM_SYSCHAR ? 1 : 0;
        };
        // Creating the window and giving it the focus may log messages of their own, so each test
        // starts from an empty log.
        log.clear();
    }

    // The unsigned view keeps bit 31 from turning the comparison values negative.
    static DWORD flags(const LoggedMessage& m) { return static_cast<DWORD>(m.lParam); }

    // The characters that reached the window as WM_CHAR.
    std::string typed() const
    {
        std::string out;
        for (const LoggedMessage& m : logged({WM_CHAR}, hwnd))
            out += static_cast<char>(m.wParam);
        return out;
    }

    HWND hwnd = 0;
};

TEST_F(Keys, KeyMessagesGoToTheFocusWithRepeatAndTransitionBits)
{
    // A second press without a release in between stands for the auto-repeat of a held key.
    Win16InjectKey('A', TRUE);
    Win16InjectKey('A', TRUE);
    Win16InjectKey('A', FALSE);
    pumpMessages();

    auto keys = logged({WM_KEYDOWN, WM_KEYUP}, hwnd);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].message, WM_KEYDOWN);
    EXPECT_EQ(keys[0].wParam, 'A');
    // The low word is the repeat count of 1, and bit 30 is clear because the key was up before.
    EXPECT_EQ(flags(keys[0]), 1u);
    EXPECT_EQ(flags(keys[1]), static_cast<DWORD>(1 | kPreviousDown));
    EXPECT_EQ(keys[2].message, WM_KEYUP);
    // A release carries bits 30 and 31 together with the count: 0xC0000001.
    EXPECT_EQ(flags(keys[2]), static_cast<DWORD>(1 | kPreviousDown) | kReleased);
}

TEST_F(Keys, AltAndF10MakeSystemKeys)
{
    Win16InjectKey(VK_MENU, TRUE);
    Win16InjectKey('F', TRUE);
    Win16InjectKey('F', FALSE);
    Win16InjectKey(VK_MENU, FALSE);
    Win16InjectKey(VK_F10, TRUE);
    Win16InjectKey(VK_F10, FALSE);
    pumpMessages();

    // The plain key messages are in the filter as well, so a key wrongly sent as WM_KEYDOWN would
    // show up as an extra entry.
    auto keys = logged({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR}, hwnd);
    std::vector<std::pair<UINT, WPARAM>> seen;
    for (const LoggedMessage& m : keys)
        seen.emplace_back(m.message, m.wParam);
    EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_SYSKEYDOWN, VK_MENU},
                                                          {WM_SYSKEYDOWN, 'F'},
                                                          {WM_SYSCHAR, 'f'},
                                                          {WM_SYSKEYUP, 'F'},
                                                          {WM_SYSKEYUP, VK_MENU},
                                                          {WM_SYSKEYDOWN, VK_F10},
                                                          {WM_SYSKEYUP, VK_F10}}));
    ASSERT_EQ(keys.size(), 7u);
    // The context bit follows Alt itself: it is already clear when Alt is released, and F10 makes
    // system keys without it.
    const std::array<bool, 7> altContext{true, true, true, true, false, false, false};
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ((flags(keys[i]) & kAltContext) != 0, altContext[i]) << "message " << i;
}

TEST_F(Keys, WithoutAFocusKeysGoToTheActiveWindow)
{
    SetFocus(0);
    ASSERT_EQ(GetActiveWindow(), hwnd);
    pressKey('Q');
    EXPECT_EQ(logged({WM_KEYDOWN}, hwnd).size(), 1u);
}

TEST_F(Keys, EveryPressFlipsTheToggleBitAndHoldingSetsTheDownBit)
{
    // The toggle bit is kept for ordinary keys too, not only for lock keys, hence the mixture.
    for (WPARAM vk : {WPARAM('A'), VK_CAPITAL, VK_SHIFT, VK_F5}) {
        SCOPED_TRACE(vk);
        EXPECT_EQ(GetKeyState(vk), 0);
        Win16InjectKey(vk, TRUE);
        pumpMessages();
        // GetKeyState has the down state in its sign bit and the toggle in bit 0, so a held key is
        // negative and a released one is 1 or 0.
        EXPECT_LT(GetKeyState(vk), 0);
        EXPECT_EQ(GetKeyState(vk) & 1, 1);
        Win16InjectKey(vk, TRUE);
        Win16InjectKey(vk, FALSE);
        pumpMessages();
        EXPECT_EQ(GetKeyState(vk), 1) << "an auto-repeat is no new press";
        pressKey(vk);
        EXPECT_EQ(GetKeyState(vk), 0);
    }
}

TEST_F(Keys, TheAsyncStateFollowsInjectionAndTheKeyStateFollowsTheMessages)
{
    Win16InjectKey('B', TRUE);
    // Bit 15 means down now, bit 0 pressed since the last call. Reading clears bit 0, so the
    // second call gives 0x8000.
    EXPECT_EQ(static_cast<WORD>(GetAsyncKeyState('B')), 0x8001);
    EXPECT_EQ(static_cast<WORD>(GetAsyncKeyState('B')), 0x8000) << "bit 0: pressed since the last call";
    // The press is still waiting in the queue, and GetKeyState changes only once the message has
    // been taken out.
    EXPECT_EQ(GetKeyState('B'), 0);
    pumpMessages();
    EXPECT_LT(GetKeyState('B'), 0);
}

TEST_F(Keys, SetKeyboardStateChangesWhatProgramsReadAndType)
{
    std::array<BYTE, 256> state{};
    // The current state is read first, so that writing it back changes Caps Lock and nothing else.
    // The toggle is bit 0 of the key's byte.
    GetKeyboardState(state.data());
    EXPECT_EQ(state[VK_CAPITAL], 0);
    state[VK_CAPITAL] = 1;
    SetKeyboardState(state.data());
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    pressKey('K');
    EXPECT_EQ(typed(), "K");

    state[VK_CAPITAL] = 0;
    SetKeyboardState(state.data());
    pressKey('K');
    EXPECT_EQ(typed(), "Kk");
}

TEST_F(Keys, TheLockKeysStartInTheHostsState)
{
    // The fixture has already started the layer, so it has to be stopped for the host's lock state
    // to be set before a startup.
    Win16Shutdown();
    Win16SetHostLocks(TRUE, FALSE, TRUE);
    Win16UseVirtualClock(1000);
    ASSERT_NE(Win16Startup("/proc/self/exe"), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
    EXPECT_EQ(GetKeyState(VK_NUMLOCK), 0);
    EXPECT_EQ(GetKeyState(VK_SCROLL), 1);
    EXPECT_EQ(GetKeyState('A'), 0);
    // A change on the host's side also takes effect while the layer is running, without a restart.
    Win16SetHostLocks(FALSE, FALSE, FALSE);
    EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
}

TEST_F(Keys, TranslateMessageTypesWithShiftCapsAndControl)
{
    struct Case {
        WPARAM vk;
        bool shift;
        bool caps;
        bool control;
        const char* expected;
    };
    // Shift and Caps Lock cancel each other for letters, and Caps Lock leaves digits alone.
    // Control with C gives 3, its place in the alphabet, and arrow or function keys type nothing.
    const Case cases[] = {
        {'A', false, false, false, "a"},    {'A', true, false, false, "A"},     {'A', false, true, false, "A"},
        {'A', true, true, false, "a"},      {'1', true, false, false, "!"},     {'1', false, true, false, "1"},
        {0xBA, true, false, false, ":"},    {0xDE, false, false, false, "'"},   {VK_SPACE, false, false, false, " "},
        {VK_RETURN, false, false, false, "\r"}, {VK_BACK, false, false, false, "\b"},
        {'C', false, false, true, "\x03"},  {VK_NUMPAD0 + 5, false, false, false, "5"},
        {VK_LEFT, false, false, false, ""}, {VK_F1, true, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vk " << c.vk << " shift " << c.shift << " caps " << c.caps);
        log.clear();
        if (c.caps)
            pressKey(VK_CAPITAL);
        if (c.shift)
            Win16InjectKey(VK_SHIFT, TRUE);
        if (c.control)
            Win16InjectKey(VK_CONTROL, TRUE);
        pressKey(c.vk);
        // The releases are injected in each case, also where the key was not pressed, so no held
        // key carries over to the next one.
        Win16InjectKey(VK_SHIFT, FALSE);
        Win16InjectKey(VK_CONTROL, FALSE);
        // Caps Lock is a toggle, so a second full press is needed to switch it off again; the
        // check below confirms it.
        if (c.caps)
            Win16InjectKey(VK_CAPITAL, TRUE), Win16InjectKey(VK_CAPITAL, FALSE);
        pumpMessages();
        EXPECT_EQ(typed(), c.expected);
        EXPECT_EQ(GetKeyState(VK_CAPITAL), 0);
    }
}

TEST_F(Keys, TypedTextReachesASubclassedWindowAsCharacters)
{
    // The window procedure must be a plain function pointer, so the lambda cannot capture. Its
    // data is static and has to be cleared at the start.
    static std::string seen;
    static WNDPROC previous;
    seen.clear();
    previous = reinterpret_cast<WNDPROC>(SetWindowLong(
        hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT msg, WPARAM w, LPARAM l) -> LRESULT {
            if (msg == WM_CHAR)
                seen += static_cast<char>(w);
            return CallWindowProc(previous, h, msg, w, l);
        })));
    Win16InjectText("a\xE4!");
    pumpMessages();
    EXPECT_EQ(seen, "a\xE4!");
    // The new procedure passes each message on to the previous one, so the fixture's log must hold
    // the same text.
    EXPECT_EQ(typed(), "a\xE4!");
}

TEST_F(Keys, ADisabledActiveWindowGetsNoKeys)
{
    // Without a focus, keys would go to the active window, which is then disabled; they must be
    // dropped and not delivered there.
    SetFocus(0);
    EnableWindow(hwnd, FALSE);
    log.clear();
    pressKey('Q');
    EXPECT_TRUE(logged({WM_KEYDOWN, WM_KEYUP}).empty());
}

TEST_F(Keys, WhileASystemModalWindowExistsKeysGoOnlyToIt)
{
    HWND modal = makeWindow(RECT{400, 300, 600, 500});
    SetSysModalWindow(modal);
    // Moving the focus to a window outside the system modal one is refused with 0.
    EXPECT_EQ(SetFocus(hwnd), 0);
    log.clear();
    pressKey('Q');
    // No window is given, so the log is searched across windows: exactly one key press, and it
    // belongs to the modal window.
    auto keys = logged({WM_KEYDOWN});
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].hwnd, modal);
}

} // namespace
