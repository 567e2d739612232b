// MessageBox: its results by keys and by mouse, its text, icon and placement.
#include "test_msgbox_fixture.h"

namespace {

using MessageBoxTest = BoxTest;

// The keys must be just enough to close the box: MessageBox returns only then, and a key left over
// fails the test.
struct KeyCase {
    const char* name;
    UINT type;
    std::vector<WPARAM> keys; // one key each time the box waits
    int expected;
};

class MessageBoxKeys : public BoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MessageBoxKeys, GiveTheButtonsResult)
{
    for (WPARAM vk : GetParam().keys)
        then([vk] { tap(vk); });
    EXPECT_EQ(MessageBox(0, "Text", "Caption", GetParam().type), GetParam().expected);
    EXPECT_TRUE(allStepsTaken());
}

// Escape counts as OK when OK is the sole button and as Cancel where there is one. A Yes/No box
// has neither, so Escape is ignored and 'Y' must follow. MB_DEFBUTTON2 moves Enter to the second
// button, here No.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxKeys,
    ::testing::Values(KeyCase{"OkEnter", MB_OK, {VK_RETURN}, IDOK}, KeyCase{"OkEscape", MB_OK, {VK_ESCAPE}, IDOK},
                      KeyCase{"OkCancelEnter", MB_OKCANCEL, {VK_RETURN}, IDOK},
                      KeyCase{"OkCancelEscape", MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
                      KeyCase{"OkCancelTabEnter", MB_OKCANCEL, {VK_TAB, VK_RETURN}, IDCANCEL},
                      KeyCase{"YesNoMnemonic", MB_YESNO, {'N'}, IDNO},
                      KeyCase{"YesNoIgnoresEscape", MB_YESNO, {VK_ESCAPE, 'Y'}, IDYES},
                      KeyCase{"YesNoCancelEscape", MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL},
                      KeyCase{"SecondDefault", MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, IDNO},
                      KeyCase{"AbortRetryIgnore", MB_ABORTRETRYIGNORE, {'I'}, IDIGNORE},
                      KeyCase{"RetryCancel", MB_RETRYCANCEL, {VK_RETURN}, IDRETRY}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Globals because the hook is a plain function; the test resets them before use.
int innerAnswer = 0;
bool innerOpened = false;

// A program's hook that opens a second box while the first one is being made.
void openInnerBox(HWND, UINT msg, WPARAM, LPARAM)
{
    // The inner box sends WM_INITDIALOG too, and the hook sees it. The flag is therefore set
    // before MessageBox is called, or boxes would open without end.
    if (msg != WM_INITDIALOG || innerOpened)
        return;
    innerOpened = true;
    innerAnswer = MessageBox(0, "Inner", "Inner", MB_OKCANCEL);
}

TEST_F(MessageBoxTest, ABoxOpenedWhileAnotherIsMadeLeavesBothAnswering)
{
    innerOpened = false;
    innerAnswer = 0;
    SetMessageHook(openInnerBox, WM_INITDIALOG, WM_INITDIALOG);
    // The inner box runs its loop while the outer is still being made, so it takes the first step,
    // Enter. Escape then goes to the outer box, and the differing results show that the answers
    // are not mixed up.
    then([] { tap(VK_RETURN); });
    then([] { tap(VK_ESCAPE); });
    EXPECT_EQ(MessageBox(0, "Outer", "Outer", MB_OKCANCEL), IDCANCEL);
    EXPECT_TRUE(innerOpened);
    EXPECT_EQ(innerAnswer, IDOK);
    EXPECT_TRUE(allStepsTaken());
    SetMessageHook(nullptr, 0, 0);
}

TEST_F(MessageBoxTest, AClickOnAButtonAnswers)
{
    // Buttons are counted from 0, so 1 is No, between Yes and Cancel.
    then([] { clickAt(buttonCentre(1)); });
    EXPECT_EQ(MessageBox(0, "Save?", "Editor", MB_YESNOCANCEL), IDNO);
}

TEST_F(MessageBoxTest, AltF4IsCancel)
{
    then([] { chord(VK_MENU, VK_F4); });
    EXPECT_EQ(MessageBox(0, "Save?", "Editor", MB_OKCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
}

TEST_F(MessageBoxTest, ShowsEachLineTheIconAndTheButtons)
{
    lookThen([] { tap(VK_RETURN); });
    // "\r\n" counts as one line break and "\n\n" as two, which leaves an empty third line: four
    // statics in all.
    MessageBox(0, "first line\r\nsecond\n\nlast", "Caption", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(shown.statics, (std::vector<std::string>{"first line", "second", "", "last"}));
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"&Yes", "&No"}));
    EXPECT_EQ(shown.icon, LoadIcon(0, IDI_QUESTION));
    EXPECT_EQ(shown.caption, "Caption");
}

TEST_F(MessageBoxTest, EachIconKindShowsItsSystemIcon)
{
    const struct {
        UINT type;
        LPCSTR icon;
    } kinds[] = {{MB_ICONINFORMATION, IDI_ASTERISK},
                 {MB_ICONEXCLAMATION, IDI_EXCLAMATION},
                 {MB_ICONQUESTION, IDI_QUESTION},
                 {MB_ICONSTOP, IDI_HAND}};
    for (const auto& kind : kinds) {
        // Cleared on each turn, so that an icon left from the previous box cannot satisfy the
        // check.
        shown = Shown{};
        lookThen([] { tap(VK_RETURN); });
        MessageBox(0, "x", "y", MB_OK | kind.type);
        EXPECT_EQ(shown.icon, LoadIcon(0, kind.icon));
    }
}

TEST_F(MessageBoxTest, IsCentredOnItsOwnerWhichWaitsDisabled)
{
    HWND owner = makeWindow(RECT{100, 80, 700, 500}, WS_OVERLAPPEDWINDOW);
    lookThen([] { tap(VK_RETURN); }, owner);
    MessageBox(owner, "Text", "Caption", MB_OK | MB_ICONINFORMATION);
    // This was recorded while the box was open; the next check reads the owner after the box has
    // closed and enabled it again.
    EXPECT_FALSE(shown.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The owner's middle is (100 + 700) / 2 = 400 across and (80 + 500) / 2 = 290 down. One pixel
    // of tolerance allows for halving odd sizes.
    EXPECT_NEAR((shown.rect.left + shown.rect.right) / 2, 400, 1);
    EXPECT_NEAR((shown.rect.top + shown.rect.bottom) / 2, 290, 1);
    auto idles = logged({WM_ENTERIDLE}, owner);
    ASSERT_FALSE(idles.empty());
    EXPECT_EQ(idles.front().wParam, MSGF_DIALOGBOX);
    EXPECT_EQ(static_cast<HWND>(idles.front().lParam), shown.box);
}

TEST_F(MessageBoxTest, WithoutOwnerIsCentredOnTheScreen)
{
    lookThen([] { tap(VK_RETURN); });
    MessageBox(0, "Text", nullptr, MB_OK);
    EXPECT_NEAR((shown.rect.left + shown.rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((shown.rect.top + shown.rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_FALSE(IsWindow(shown.box));
}

TEST_F(MessageBoxTest, ASystemModalBoxBlocksOtherWindows)
{
    HWND other = makeWindow(RECT{0, 0, 120, 100}, WS_POPUP);
    // The point is the middle of the other window, so without the system-modal block the click
    // would reach it.
    then([] { clickAt(POINT{60, 50}); });
    then([] { tap(VK_RETURN); });
    log.clear();
    MessageBox(0, "Text", "Caption", MB_OK | MB_SYSTEMMODAL);
    EXPECT_TRUE(logged({WM_LBUTTONDOWN}, other).empty());
    // The box gives up the system-modal role when it closes.
    EXPECT_EQ(GetSysModalWindow(), 0);
}

TEST_F(MessageBoxTest, ASystemModalBoxGivesTheRoleBackToTheWindowThatHadIt)
{
    HWND modal = makeWindow(RECT{0, 0, 300, 200}, WS_POPUP | WS_CAPTION);
    SetSysModalWindow(modal);
    then([] { tap(VK_RETURN); });
    EXPECT_EQ(MessageBox(modal, "Text", "Caption", MB_OK | MB_SYSTEMMODAL), IDOK);
    // The earlier holder gets the role back, rather than it being cleared to 0 as when no window
    // held it before.
    EXPECT_EQ(GetSysModalWindow(), modal);
}

} // namespace
