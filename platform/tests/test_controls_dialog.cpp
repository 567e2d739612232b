// The controls inside a dialog: what the dialog manager relies on of them (dialog codes,
// EM_SETSEL on Tab, radio groups under the arrow keys, Enter beside an edit).
#include "test_controls_fixture.h"

#include <array>

namespace {

// Places edits, radio buttons and a default push button in one dialog and feeds them keys through
// IsDialogMessage, so the tests see the dialog manager and the control classes work together. The
// fixture builds the dialog from an item table; its key and typing helpers inject input and then
// run the dialog's message loop. The dialog procedure records WM_COMMAND in a static list that the
// tests read directly or through a click filter. The last test builds dialogs of its own and
// checks frame pixels instead.
constexpr int kWidthEdit = 1023;
constexpr int kTextEdit = 1025;
constexpr int kMemo = 1030;
constexpr int kLeft = 1031;
constexpr int kRight = 1032;
constexpr int kShow = 1073;

class ControlsInDialogTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // The static list outlives the fixture object, so records of an earlier test are dropped
        // before the dialog can add new ones.
        dialogNotifications.clear();
        // The order of the items is the Tab order. WS_GROUP on the left radio and again on the
        // push button bounds the radio group, which keeps the arrow keys between the two radios.
        static const std::array<DLGITEMDESC, 7> items{{
            {"Edit", "12", kWidthEdit, WS_BORDER | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL, 4, 4, 40, 12},
            {"Edit", "some text", kTextEdit, WS_BORDER | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL, 50, 4, 100, 12},
            {"Edit", "", kMemo, WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 4, 20, 150, 30},
            {"Button", "&Left", kLeft, WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 4, 56, 60, 10},
            {"Button", "&Right", kRight, WS_TABSTOP | BS_AUTORADIOBUTTON, 4, 68, 60, 10},
            {"Button", "&Show", kShow, WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 80, 56, 60, 14},
            {"Static", "&Text:", -1, SS_LEFT, 80, 74, 40, 10},
        }};
        DLGDESC desc{"Controls", WS_POPUP | WS_CAPTION | WS_VISIBLE, "helv", -8, FW_BOLD, 10, 10, 200, 90, 0,
                     items.data(), static_cast<int>(items.size())};
        dialog = CreateDialogIndirect(instance, &desc, parent, dialogProc);
        ASSERT_NE(dialog, 0);
        pumpDialog();
        SendDlgItemMessage(dialog, kLeft, BM_SETCHECK, BST_CHECKED, 0);
        SetFocus(GetDlgItem(dialog, kWidthEdit));
        pumpDialog();
        // Moving the focus and setting up the controls can notify too, so the list is emptied
        // last.
        dialogNotifications.clear();
    }

    // WM_COMMAND carries the id in wParam, the control's handle in the low word of lParam and the
    // notification code in the high word. Returning FALSE leaves the message to the dialog
    // manager's default handling.
    static BOOL dialogProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_COMMAND)
            dialogNotifications.push_back(Notification{wParam, static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam)});
        return FALSE;
    }

    // A program's loop that gives the dialog its keys first.
    void pumpDialog()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // A message the dialog manager has used must not be dispatched as well, or one key
            // would act twice.
            if (IsDialogMessage(dialog, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        Win16RunPending();
    }
    void key(WPARAM vk, WPARAM modifier = 0)
    {
        injectKey(vk, modifier);
        pumpDialog();
    }
    void typeInDialog(const char* s)
    {
        Win16InjectText(s);
        pumpDialog();
    }

    HWND item(int id) const { return GetDlgItem(dialog, id); }
    // EM_GETSEL packs the start in the low word and the end in the high word.
    static std::pair<int, int> selection(HWND hwnd)
    {
        LRESULT sel = SendMessage(hwnd, EM_GETSEL, 0, 0);
        return {LOWORD(sel), HIWORD(sel)};
    }
    // Focus and edit notifications land in the same list, so tests that count clicks filter by
    // code first.
    std::vector<Notification> clicks() const
    {
        std::vector<Notification> out;
        for (const Notification& n : dialogNotifications)
            if (n.code == BN_CLICKED)
                out.push_back(n);
        return out;
    }

    HWND dialog = 0;
    // Static because the dialog procedure is a plain callback without access to the fixture
    // object.
    static inline std::vector<Notification> dialogNotifications;
};

TEST_F(ControlsInDialogTest, TabIntoAnEditSelectsAllItsText)
{
    // The focus starts in the width edit, so one Tab reaches "some text", whose 9 characters give
    // the range 0 to 9. Typing then replaces them all.
    key(VK_TAB);
    ASSERT_EQ(GetFocus(), item(kTextEdit));
    EXPECT_EQ(selection(item(kTextEdit)), std::make_pair(0, 9));
    typeInDialog("new");
    EXPECT_EQ(text(item(kTextEdit)), "new");
    key(VK_TAB, VK_SHIFT);
    EXPECT_EQ(GetFocus(), item(kWidthEdit));
    EXPECT_EQ(selection(item(kWidthEdit)), std::make_pair(0, 2));
}

TEST_F(ControlsInDialogTest, EnterInASingleLineEditPressesTheDefaultButton)
{
    // End puts the caret behind "12" with nothing selected, so the digit is added and not typed
    // over the text.
    key(VK_END);
    typeInDialog("3");
    // The edit has ES_WANTRETURN, but on a single line that does not keep Enter from the default
    // button.
    key(VK_RETURN);
    EXPECT_EQ(text(item(kWidthEdit)), "123");
    ASSERT_FALSE(dialogNotifications.empty());
    // The edit's own notifications come earlier in the list, so the last record is the one to look
    // at.
    EXPECT_EQ(dialogNotifications.back().id, kShow);
}

TEST_F(ControlsInDialogTest, MultiLineEditKeepsEnterAndTab)
{
    SetFocus(item(kMemo));
    pumpDialog();
    typeInDialog("a");
    key(VK_RETURN);
    key(VK_TAB);
    typeInDialog("b");
    // Enter is stored as CR LF and Tab as a tab character; neither moves the focus nor presses the
    // default button.
    EXPECT_EQ(text(item(kMemo)), "a\r\n\tb");
    EXPECT_EQ(GetFocus(), item(kMemo));
    EXPECT_TRUE(clicks().empty());
}

TEST_F(ControlsInDialogTest, ArrowInARadioGroupChecksTheNextOnceAndUnchecksTheOther)
{
    SetFocus(item(kLeft));
    pumpDialog();
    // Whatever giving the radio the focus recorded is dropped, so the single click counted below
    // comes from the arrow key.
    dialogNotifications.clear();
    key(VK_DOWN);
    EXPECT_EQ(GetFocus(), item(kRight));
    EXPECT_EQ(SendMessage(item(kRight), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(item(kLeft), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    ASSERT_EQ(clicks().size(), 1u);
    EXPECT_EQ(clicks()[0], (Notification{kRight, item(kRight), BN_CLICKED}));
}

TEST_F(ControlsInDialogTest, SpaceOnAFocusedRadioClicksIt)
{
    SetFocus(item(kRight));
    pumpDialog();
    dialogNotifications.clear();
    key(VK_SPACE);
    EXPECT_EQ(SendMessage(item(kRight), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(item(kLeft), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(clicks().size(), 1u);
}

// A dialog whose first control takes the focus while the dialog is still to be painted: the
// frames of its list box and multi-line edit, with their scroll bars, are drawn all the same.
TEST_F(ControlsTest, FramesOfControlsFocusedBeforeTheirDialogPaintsAreDrawn)
{
    struct Case {
        const char* cls;
        DWORD style;
    };
    for (const Case& c : {Case{"ListBox", WS_BORDER | WS_TABSTOP | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY},
                          Case{"Edit", WS_BORDER | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE}}) {
        const DLGITEMDESC items[] = {{c.cls, "", 1011, c.style, 4, 14, 200, 48}};
        DLGDESC desc{"Frames", WS_POPUP | WS_CAPTION | WS_VISIBLE, "helv", -8, FW_BOLD, 0, 0, 220, 80, 0, items, 1};
        HWND dialog = CreateDialogIndirect(instance, &desc, parent, nullptr);
        ASSERT_NE(dialog, 0);
        pumpMessages();
        HWND control = GetDlgItem(dialog, 1011);
        // The case depends on the control having the focus from the dialog's creation, so this is
        // checked before the pixels.
        ASSERT_EQ(GetFocus(), control) << c.cls;
        RECT frame;
        GetWindowRect(control, &frame);
        EXPECT_EQ(Win16ScreenPixel(frame.left, (frame.top + frame.bottom) / 2), GetSysColor(COLOR_WINDOWFRAME)) << c.cls;
        // The bottom of a window rectangle is exclusive, so the last frame row is bottom - 1.
        EXPECT_EQ(Win16ScreenPixel((frame.left + frame.right) / 2, frame.bottom - 1), GetSysColor(COLOR_WINDOWFRAME))
            << c.cls;
        // The dialog goes before the next case, so that case's pixels and focus are its own.
        DestroyWindow(dialog);
        pumpMessages();
    }
}

} // namespace
