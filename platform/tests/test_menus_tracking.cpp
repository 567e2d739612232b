// Menu sessions driven by the mouse and the keyboard: the messages the owner gets, in order.
#include "test_menus_fixture.h"

#include <string>
#include <vector>

namespace {

// itemName turns these ids back into words, with 0 standing for the separator. An id without a
// case there shows as "?" in a trace.
constexpr UINT kNew = 1;
constexpr UINT kOpen = 2;
constexpr UINT kExit = 7;
constexpr UINT kUndo = 20;
constexpr UINT kGo = 30;

// Each test queues its steps first and then gives the input that opens the menu, because the steps
// run from inside the menu's modal loop. Afterwards trace() turns the log into one line, which is
// compared with the expected session.
class MenuSession : public ModalTest {
protected:
    void SetUp() override
    {
        ModalTest::SetUp();
        bar = CreateMenu();
        file = CreatePopupMenu();
        // The grey item comes first on purpose: a popup opened by key highlights it, which shows
        // that a grey item can be highlighted though not chosen. popupItem counts positions from
        // here: New 0, Open 1, the separator 2, Exit 3.
        AppendMenu(file, MF_STRING | MF_GRAYED | MF_DISABLED, kNew, "&New");
        AppendMenu(file, MF_STRING, kOpen, "&Open...");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, kExit, "E&xit\tAlt+X");
        edit = CreatePopupMenu();
        AppendMenu(edit, MF_STRING, kUndo, "&Undo");
        // With MF_POPUP the id argument carries the popup's handle, and WM_MENUSELECT reports that
        // handle for such an item. This is why itemName falls back to menuName.
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, edit, "&Edit");
        AppendMenu(bar, MF_STRING, kGo, "&Go");
        hwnd = makeWindow(RECT{100, 100, 500, 400}, WS_OVERLAPPEDWINDOW);
        SetMenu(hwnd, bar);
        SetActiveWindow(hwnd);
        pumpMessages();
        // Creating and activating the window log messages of their own, so the log is emptied
        // after the pump and a trace starts with the session.
        log.clear();
    }

    // The menu messages the window got, one word each, repeated idle notices counted once.
    std::string trace() const
    {
        std::string out;
        std::string last;
        for (const LoggedMessage& m : log) {
            // Entries from a hook would count a message twice, and messages to other windows, such
            // as the popup, are not the owner's.
            if (m.fromHook || m.hwnd != hwnd)
                continue;
            std::string word = describe(m);
            // A message without a word leaves "last" alone, so idle notices merge even across
            // untraced messages. For example idle, idle, select, idle becomes "idle select idle".
            if (word.empty() || (word == "idle" && last == "idle"))
                continue;
            out += (out.empty() ? "" : " ") + word;
            last = word;
        }
        return out;
    }

    // An empty result keeps the message out of the trace. A "?" marks an unexpected handle or
    // parameter, so that it breaks the comparison instead of vanishing.
    std::string describe(const LoggedMessage& m) const
    {
        switch (m.message) {
        case WM_INITMENU:
            return m.wParam == bar ? "init(bar)" : m.wParam == GetSystemMenu(hwnd, FALSE) ? "init(sys)" : "init(?)";
        case WM_INITMENUPOPUP:
            // The low word is the popup's position in its parent and the high word is set for the
            // system menu. Edit, second on the bar, gives "popup(edit,1)".
            return "popup(" + menuName(m.wParam) + "," + std::to_string(LOWORD(m.lParam)) +
                   (HIWORD(m.lParam) ? ",sys)" : ")");
        case WM_MENUSELECT:
            // Flags of 0xFFFF with a null menu announce that the menu has closed. This is tested
            // before flagsOf, which would otherwise find each of its flags set.
            if (LOWORD(m.lParam) == 0xFFFF && HIWORD(m.lParam) == 0)
                return "closed";
            return "select(" + itemName(m.wParam) + flagsOf(LOWORD(m.lParam)) + ")";
        case WM_ENTERIDLE:
            return m.wParam == MSGF_MENU ? "idle" : "idle(?)";
        case WM_COMMAND:
            // A command from a menu has an lParam of 0; one from a control carries its window and
            // would show as ",?".
            return "command(" + itemName(m.wParam) + (m.lParam == 0 ? ")" : ",?)");
        case WM_SYSCOMMAND:
            // Other system commands yield no word, so the expected strings need not list them.
            return m.wParam == SC_CLOSE ? "syscommand(close)" : "";
        case WM_CLOSE:
            return "close";
        default:
            return "";
        }
    }

    std::string menuName(WPARAM h) const
    {
        // FALSE asks for the window's present system menu; TRUE would reset it to the default one.
        return h == file ? "file" : h == edit ? "edit" : h == GetSystemMenu(hwnd, FALSE) ? "sys" : "?";
    }

    std::string itemName(WPARAM id) const
    {
        switch (id) {
        case kNew:
            return "new";
        case kOpen:
            return "open";
        case kExit:
            return "exit";
        case kUndo:
            return "undo";
        case kGo:
            return "go";
        case 0:
            return "separator";
        case SC_RESTORE:
            return "restore";
        default:
            return menuName(id);
        }
    }

    // The suffixes have a fixed order, which the expected strings rely on. MF_HILITE is expected
    // and so reported only when absent: MF_POPUP, MF_HILITE and MF_MOUSESELECT together give
    // ",popup,mouse".
    static std::string flagsOf(WORD flags)
    {
        std::string out;
        if (flags & MF_POPUP)
            out += ",popup";
        if (flags & MF_GRAYED)
            out += ",grey";
        if (flags & MF_SYSMENU)
            out += ",sys";
        if (flags & MF_MOUSESELECT)
            out += ",mouse";
        if (!(flags & MF_HILITE))
            out += ",unlit";
        return out;
    }

    // Screen points of the bar's first item and of an item of the open popup.
    POINT barItem() const
    {
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        // The bar lies directly above the client area, so half a bar height above the client
        // origin is its middle row. With an origin of (104, 145) and a height of 20 the point is
        // (114, 135).
        return POINT{origin.x + 10, origin.y - GetSystemMetrics(SM_CYMENU) / 2};
    }

    // "#32768" is the system's window class for menu popups. The result is 0 when none is open,
    // which the tests also use to check that a session has ended.
    static HWND openPopup() { return FindWindow("#32768", nullptr); }

    // Call this from a step, while the popup is open, because the point is measured from its
    // window. The index must name an ordinary item, as the last half row assumes full height.
    static POINT popupItem(HMENU menu, int index)
    {
        RECT r;
        GetWindowRect(openPopup(), &r);
        int y = r.top + 2;
        for (int i = 0; i < index; ++i) {
            const bool separator = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR;
            // Rows above the wanted one are added up, 8 pixels for a separator. For Exit at index
            // 3 with rows of 20: 2 + 20 + 20 + 8 is 50, and the middle is at 60.
            y += separator ? 8 : GetSystemMetrics(SM_CYMENU);
        }
        return POINT{r.left + 20, y + GetSystemMetrics(SM_CYMENU) / 2};
    }

    HMENU bar = 0;
    HMENU file = 0;
    HMENU edit = 0;
    HWND hwnd = 0;
};

TEST_F(MenuSession, ByMouseChoosesAnItem)
{
    then([this] {
        EXPECT_TRUE(IsWindowVisible(openPopup()));
        clickAt(popupItem(file, 3));
    });
    click(barItem().x, barItem().y);
    // "closed" precedes the command: the menu is taken down before the owner is told what was
    // chosen.
    EXPECT_EQ(trace(), "init(bar) select(file,popup,mouse) popup(file,0) idle select(exit,mouse) closed "
                       "command(exit)");
    EXPECT_EQ(openPopup(), 0);
    EXPECT_TRUE(allStepsTaken());
}

TEST_F(MenuSession, IdleNoticeNamesThePopupWindow)
{
    HWND seen = 0;
    then([&seen] {
        // The handle is kept during the step because the popup no longer exists when the session
        // is over.
        seen = openPopup();
        tap(VK_ESCAPE);
    });
    // The first Escape closes the popup and returns to the bar, so a second one is needed to leave
    // the bar.
    then([] { tap(VK_ESCAPE); });
    click(barItem().x, barItem().y);
    auto idles = logged({WM_ENTERIDLE}, hwnd);
    ASSERT_FALSE(idles.empty());
    EXPECT_EQ(idles.front().wParam, MSGF_MENU);
    EXPECT_EQ(static_cast<HWND>(idles.front().lParam), seen);
}

TEST_F(MenuSession, AClickOutsideClosesWithoutACommand)
{
    // The point lies beyond the window, which ends at (500, 400).
    then([] { clickAt(POINT{900, 700}); });
    click(barItem().x, barItem().y);
    EXPECT_EQ(trace(), "init(bar) select(file,popup,mouse) popup(file,0) idle closed");
}

TEST_F(MenuSession, AGreyItemCannotBeChosen)
{
    // The click highlights New but leaves the popup open, hence the two Escapes to end the
    // session. The later select(file,popup) lacks ",mouse" because a key caused it.
    then([this] { clickAt(popupItem(file, 0)); });
    then([] { tap(VK_ESCAPE); });
    then([] { tap(VK_ESCAPE); });
    click(barItem().x, barItem().y);
    EXPECT_EQ(trace(), "init(bar) select(file,popup,mouse) popup(file,0) idle select(new,grey,mouse) idle "
                       "select(file,popup) idle closed");
}

// Sessions started by Alt or F10 alone, then keys, one each time the menu waits.
struct KeySession {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    WPARAM start;
    // The keys must end the session exactly: one left over fails the allStepsTaken check.
    std::vector<WPARAM> keys;
    const char* trace;
};

class MenuKeys : public MenuSession, public ::testing::WithParamInterface<KeySession> {};

TEST_P(MenuKeys, SendTheMessagesInOrder)
{
    // The key is captured by value, since the step runs long after this loop variable is gone.
    for (WPARAM vk : GetParam().keys)
        then([vk] { tap(vk); });
    pressKey(GetParam().start);
    EXPECT_EQ(trace(), GetParam().trace);
    EXPECT_EQ(openPopup(), 0);
    EXPECT_TRUE(allStepsTaken());
}

// Each key answers one "idle" of its trace, so three keys go with three idles. In the case that
// reaches the system box, the first Left goes from File to the box and the second wraps round to
// Go, where Enter sends the command without a popup.
INSTANTIATE_TEST_SUITE_P(
    Sessions, MenuKeys,
    ::testing::Values(
        KeySession{"ArrowsAndEnterChoose", VK_MENU, {VK_DOWN, VK_DOWN, VK_RETURN},
                   "init(bar) select(file,popup) idle popup(file,0) select(new,grey) idle select(open) idle closed "
                   "command(open)"},
        KeySession{"EscapeClosesThePopupThenLeavesTheBar", VK_F10, {VK_RETURN, VK_ESCAPE, VK_ESCAPE},
                   "init(bar) select(file,popup) idle popup(file,0) select(new,grey) idle select(file,popup) idle "
                   "closed"},
        KeySession{"RightAndLeftMoveAcrossTheBarAndOpenPopups", VK_MENU,
                   {VK_DOWN, VK_RIGHT, VK_LEFT, VK_ESCAPE, VK_ESCAPE},
                   "init(bar) select(file,popup) idle popup(file,0) select(new,grey) idle select(edit,popup) "
                   "popup(edit,1) select(undo) idle select(file,popup) popup(file,0) select(new,grey) idle "
                   "select(file,popup) idle closed"},
        KeySession{"LeftReachesTheSystemBoxAndEnterACommandOnTheBar", VK_MENU, {VK_LEFT, VK_LEFT, VK_RETURN},
                   "init(bar) select(file,popup) idle select(sys,popup,sys) idle select(go) idle closed command(go)"},
        KeySession{"AltAgainLeaves", VK_MENU, {VK_MENU}, "init(bar) select(file,popup) idle closed"}),
    [](const ::testing::TestParamInfo<KeySession>& info) { return std::string(info.param.name); });

TEST_F(MenuSession, AltAndALetterOpenThatPopupAndALetterChooses)
{
    // The letter waits until the popup is idle, while Alt and F are injected at once and handled
    // in pumpMessages. Exit is highlighted before the menu closes, though no idle lies between.
    then([] { tap('X'); });
    Win16InjectKey(VK_MENU, TRUE);
    tap('F');
    Win16InjectKey(VK_MENU, FALSE);
    pumpMessages();
    EXPECT_EQ(trace(), "init(bar) select(file,popup) popup(file,0) select(new,grey) idle select(exit) closed "
                       "command(exit)");
}

TEST_F(MenuSession, ACommandOnTheBarIsChosenByItsLetter)
{
    // No step is queued: the letter chooses Go before the menu ever waits, so the trace has no
    // idle.
    Win16InjectKey(VK_MENU, TRUE);
    tap('G');
    Win16InjectKey(VK_MENU, FALSE);
    pumpMessages();
    EXPECT_EQ(trace(), "init(bar) select(go) closed command(go)");
}

TEST_F(MenuSession, AltAndALetterThatNamesNoPopupDoNothing)
{
    Win16InjectKey(VK_MENU, TRUE);
    tap('Q');
    Win16InjectKey(VK_MENU, FALSE);
    pumpMessages();
    // Not even WM_INITMENU is sent, so no session begins.
    EXPECT_EQ(trace(), "");
}

// Space names the system menu; a window without one has nothing for it to open.
TEST_F(MenuSession, SpaceOnTheBarOfAWindowWithoutSystemMenuDoesNothing)
{
    // The style lacks WS_SYSMENU. Replacing hwnd also makes trace() follow the new window.
    hwnd = makeWindow(RECT{100, 100, 500, 400}, WS_OVERLAPPED | WS_CAPTION);
    SetMenu(hwnd, bar);
    SetActiveWindow(hwnd);
    pumpMessages();
    log.clear();
    then([] { tap(VK_SPACE); });
    then([] { tap(VK_ESCAPE); });
    tap(VK_MENU);
    pumpMessages();
    // Space causes no selection, so the waits before and after it merge into one idle. With no
    // popup open, one Escape is enough.
    EXPECT_EQ(trace(), "init(bar) select(file,popup) idle closed");
}

// A program that changes the popup while an item is highlighted: the letter that chose the
// item finds another item in its place, or none, and chooses nothing.
struct ChangeOnHighlight {
    const char* name;
    // A plain function pointer, so the cases below use lambdas without captures.
    void (*change)(HMENU bar, HMENU file);
};

class MenuChangedOnHighlight : public MenuSession, public ::testing::WithParamInterface<ChangeOnHighlight> {};

TEST_P(MenuChangedOnHighlight, ChoosesNothing)
{
    // The change happens inside WM_MENUSELECT, between the highlighting of Exit and the choice
    // that would follow it.
    reaction = [this](HWND, UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
        if (msg == WM_MENUSELECT && wParam == kExit)
            GetParam().change(bar, file);
        return 0;
    };
    then([] { tap('X'); });
    // These Escapes end the session if the change leaves the menu open. Some may stay unused, so
    // allStepsTaken is not checked here.
    then([] { tap(VK_ESCAPE); });
    then([] { tap(VK_ESCAPE); });
    Win16InjectKey(VK_MENU, TRUE);
    tap('F');
    Win16InjectKey(VK_MENU, FALSE);
    pumpMessages();
    const std::string t = trace();
    EXPECT_EQ(t.find("command"), std::string::npos) << t;
    EXPECT_NE(t.find("closed"), std::string::npos) << t;
}

// DeleteMenu also destroys the popup attached to the item, so the first case leaves the session
// with a dead menu handle.
INSTANTIATE_TEST_SUITE_P(
    Changes, MenuChangedOnHighlight,
    ::testing::Values(ChangeOnHighlight{"PopupDestroyed", [](HMENU bar, HMENU) { DeleteMenu(bar, 0, MF_BYPOSITION); }},
                      ChangeOnHighlight{"ItemInsertedBefore",
                                        [](HMENU, HMENU file) {
                                            // Position 3 now holds "&Zed" and Exit moves to 4. A
                                            // choice made by the remembered position alone would
                                            // send kUndo.
                                            InsertMenu(file, kExit, MF_BYCOMMAND | MF_STRING, kUndo, "&Zed");
                                        }}),
    [](const ::testing::TestParamInfo<ChangeOnHighlight>& info) { return std::string(info.param.name); });

// Closing by Alt+F4, and by the system menu's Close item chosen with the keyboard or the mouse.
enum class CloseWay { AltF4, AltSpaceThenC, SystemBoxThenClick };

class MenuClose : public MenuSession, public ::testing::WithParamInterface<CloseWay> {
protected:
    void act(CloseWay way)
    {
        switch (way) {
        case CloseWay::AltF4:
            chord(VK_MENU, VK_F4);
            pumpMessages();
            break;
        case CloseWay::AltSpaceThenC:
            then([] { tap('C'); });
            chord(VK_MENU, VK_SPACE);
            pumpMessages();
            break;
        case CloseWay::SystemBoxThenClick: {
            // Close is at index 6, after five commands and a separator. With rows of 20 its middle
            // is 2 + 100 + 8 + 10 = 120 pixels below the popup's top.
            then([this] { clickAt(popupItem(GetSystemMenu(hwnd, FALSE), 6)); });
            RECT r;
            GetWindowRect(hwnd, &r);
            click(r.left + 12, r.top + 12);
            break;
        }
        }
    }
};

TEST_P(MenuClose, GivesSysCommandCloseThenClose)
{
    act(GetParam());
    const std::string t = trace();
    // The ways differ in what comes before, so only the ending they share is searched for. The two
    // words must be adjacent, with no other traced message between them.
    EXPECT_NE(t.find("syscommand(close) close"), std::string::npos) << t;
    EXPECT_FALSE(IsWindow(hwnd));
}

INSTANTIATE_TEST_SUITE_P(Ways, MenuClose,
                         ::testing::Values(CloseWay::AltF4, CloseWay::AltSpaceThenC, CloseWay::SystemBoxThenClick));

TEST_F(MenuSession, TheSystemMenuOpensGreyedForTheWindowsState)
{
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    pumpMessages();
    log.clear();
    UINT restore = 0;
    UINT move = 0;
    // The states are read while the menu is open, since the greying for the window's state is
    // expected on opening.
    then([&] {
        HMENU sys = GetSystemMenu(hwnd, FALSE);
        restore = GetMenuState(sys, SC_RESTORE, MF_BYCOMMAND);
        move = GetMenuState(sys, SC_MOVE, MF_BYCOMMAND);
        tap(VK_ESCAPE);
    });
    then([] { tap(VK_ESCAPE); });
    chord(VK_MENU, VK_SPACE);
    pumpMessages();
    EXPECT_EQ(restore, MF_ENABLED);
    EXPECT_EQ(move, MF_GRAYED);
    EXPECT_EQ(trace(), "init(sys) select(sys,popup,sys) popup(sys,0,sys) select(restore,sys) idle "
                       "select(sys,popup,sys) idle closed");
}

TEST_F(MenuSession, ThePopupLiesAboveOtherWindowsAndShowsTheHighlight)
{
    // Width and height are given here, not corners as in makeWindow: 400 by 300 from (100, 100)
    // covers the owner exactly, so a popup not raised above topmost windows would be hidden.
    CreateWindowEx(WS_EX_TOPMOST, kPlainClass, "", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, 0, 0, instance, nullptr);
    SetActiveWindow(hwnd);
    pumpMessages();
    HWND popup = 0;
    HWND underPoint = 0;
    COLORREF lit = 0;
    COLORREF unlit = 0;
    then([&] {
        popup = openPopup();
        RECT r;
        GetWindowRect(popup, &r);
        const POINT first = popupItem(file, 0);
        const POINT second = popupItem(file, 1);
        underPoint = WindowFromPoint(second);
        // Six pixels from the right edge the row shows its background, clear of the label. Opening
        // by letter highlights the first item, so the second serves as the unlit sample.
        lit = Win16ScreenPixel(r.right - 6, first.y);
        unlit = Win16ScreenPixel(r.right - 6, second.y);
        tap(VK_ESCAPE);
    });
    then([] { tap(VK_ESCAPE); });
    Win16InjectKey(VK_MENU, TRUE);
    tap('F');
    Win16InjectKey(VK_MENU, FALSE);
    pumpMessages();
    ASSERT_NE(popup, 0);
    EXPECT_EQ(underPoint, popup);
    EXPECT_EQ(lit, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(unlit, GetSysColor(COLOR_MENU));
}

} // namespace
