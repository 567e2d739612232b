// Dialogs built in code: dialog units, the modal loop, the keyboard interface and colours.
#include "test_menus_fixture.h"

#include <string>
#include <vector>

namespace {

// Builds dialogs from descriptions in memory, feeds them keys and messages, and checks focus,
// sizes, pixels and the commands they produce. describe() wraps a list of items, modeless()
// creates the dialog with recordingProc and pumps it, and the key helpers inject a key and pump
// that same dialog. recordingProc stores the clicks it gets in static members, which SetUp resets
// so that no test sees another's. The modal test sets endOn first, since its call returns only
// after the procedure has ended the dialog.
class DialogTest : public ModalTest {
protected:
    void SetUp() override
    {
        ModalTest::SetUp();
        commands.clear();
        initParam = 0;
        endOn = 0;
    }

    static inline std::vector<WPARAM> commands; // the buttons whose clicks the dialog procedure got
    static inline LPARAM initParam = 0;
    static inline WPARAM endOn = 0; // a command that ends the dialog with 40 + its identifier

    static BOOL recordingProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_INITDIALOG)
            initParam = lParam;
        // BN_CLICKED is 0, so the commands that Enter and Escape produce without a real click pass
        // this test too. Returning FALSE leaves the message to the dialog's default handling.
        if (msg != WM_COMMAND || HIWORD(lParam) != BN_CLICKED)
            return FALSE;
        commands.push_back(wParam);
        // With endOn at 0 no command ends the dialog. The added 40 sets the result apart from the
        // bare identifier: IDCANCEL, which is 2, gives 42.
        if (endOn && wParam == endOn)
            EndDialog(hDlg, static_cast<int>(40 + wParam));
        return TRUE;
    }

    // The description is given items.data(), so the vector must live until the dialog has been
    // created. An empty list is described with a count of 0.
    static DLGDESC describe(const std::vector<DLGITEMDESC>& items, DWORD style = WS_POPUP | WS_CAPTION | WS_VISIBLE)
    {
        return DLGDESC{"Test", style, "helv", -8, FW_BOLD, 10, 10, 200, 120, 0,
                       items.data(), static_cast<int>(items.size())};
    }

    HWND modeless(const std::vector<DLGITEMDESC>& items)
    {
        const DLGDESC desc = describe(items);
        HWND hDlg = CreateDialogIndirect(instance, &desc, 0, recordingProc);
        EXPECT_NE(hDlg, 0);
        pumpDialog(hDlg);
        return hDlg;
    }

    static void key(HWND hDlg, WPARAM vk)
    {
        tap(vk);
        pumpDialog(hDlg);
    }

    static void keyWith(HWND hDlg, WPARAM held, WPARAM vk)
    {
        chord(held, vk);
        pumpDialog(hDlg);
    }

};

constexpr DWORD kTab = WS_TABSTOP;

TEST_F(DialogTest, SizesAreDialogUnitsOfItsFont)
{
    HWND hDlg = modeless({{"Edit", "", 100, WS_BORDER | kTab, 8, 16, 40, 12}});
    const auto font = static_cast<HFONT>(SendMessage(hDlg, WM_GETFONT, 0, 0));
    LOGFONT lf{};
    ASSERT_TRUE(GetObject(font, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, -8);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    HDC hdc = GetDC(hDlg);
    SelectObject(hdc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    ReleaseDC(hDlg, hdc);
    // A horizontal unit is a quarter of bx and a vertical one an eighth of by. With bx 8 and by
    // 16, the 200 by 120 units of the dialog become 400 by 240 pixels.
    const int bx = tm.tmAveCharWidth + tm.tmOverhang;
    const int by = tm.tmHeight;

    RECT client;
    GetClientRect(hDlg, &client);
    EXPECT_EQ(client.right, 200 * bx / 4);
    EXPECT_EQ(client.bottom, 120 * by / 8);
    // The edit's rectangle as edges: 8 + 40 = 48 and 16 + 12 = 28.
    RECT mapped{8, 16, 48, 28};
    MapDialogRect(hDlg, &mapped);
    EXPECT_EQ(mapped.left, 8 * bx / 4);
    EXPECT_EQ(mapped.top, 16 * by / 8);
    HWND edit = GetDlgItem(hDlg, 100);
    RECT er;
    GetWindowRect(edit, &er);
    POINT origin{0, 0};
    ClientToScreen(hDlg, &origin);
    // Window rectangles are in screen coordinates, so the dialog's client origin is taken off
    // before comparing.
    EXPECT_EQ(er.left - origin.x, mapped.left);
    EXPECT_EQ(er.top - origin.y, mapped.top);
    EXPECT_EQ(er.right - er.left, 40 * bx / 4);
    EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), font);
}

TEST_F(DialogTest, BaseUnitsOfTheSystemFont)
{
    HDC hdc = GetDC(0);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    ReleaseDC(0, hdc);
    const LONG units = GetDialogBaseUnits();
    // Here the words hold the full character width and height, not yet divided by 4 and 8.
    EXPECT_EQ(LOWORD(units), tm.tmAveCharWidth + tm.tmOverhang);
    EXPECT_EQ(HIWORD(units), tm.tmHeight);
}

TEST_F(DialogTest, AModalDialogDisablesItsOwnerAndSendsItEnterIdle)
{
    HWND owner = makeWindow(RECT{0, 0, 400, 300}, WS_OVERLAPPEDWINDOW);
    HWND seen = 0;
    bool ownerEnabled = true;
    // Handed over before the dialog opens, because DialogBoxIndirectParam does not return until
    // the dialog has ended. The locals it captures by reference are still alive then.
    then([&] {
        seen = GetActiveWindow();
        ownerEnabled = IsWindowEnabled(owner);
        tap(VK_ESCAPE);
    });
    // Escape arrives as the command IDCANCEL, which now ends the dialog.
    endOn = IDCANCEL;
    const std::vector<DLGITEMDESC> items{{"Button", "OK", IDOK, BS_DEFPUSHBUTTON | kTab, 10, 10, 40, 14}};
    const DLGDESC desc = describe(items);
    EXPECT_EQ(DialogBoxIndirectParam(instance, &desc, owner, recordingProc, 77), 40 + IDCANCEL);
    EXPECT_EQ(initParam, 77);
    EXPECT_FALSE(ownerEnabled);
    // By the time the call returns, the owner must be enabled again and the dialog window
    // destroyed.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(seen));
    auto idles = logged({WM_ENTERIDLE}, owner);
    ASSERT_FALSE(idles.empty());
    EXPECT_EQ(idles.front().wParam, MSGF_DIALOGBOX);
    EXPECT_EQ(static_cast<HWND>(idles.front().lParam), seen);
}

TEST_F(DialogTest, TabAndShiftTabVisitTheTabStopsThatCanTakeTheFocus)
{
    HWND hDlg = modeless({{"Edit", "", 1, WS_BORDER | kTab, 4, 4, 60, 12},
                          {"Button", "A", 2, kTab, 4, 20, 40, 14},
                          {"Button", "B", 3, kTab, 4, 36, 40, 14},
                          {"Static", "label", 4, 0, 4, 52, 40, 10},
                          {"Button", "C", 5, kTab, 4, 64, 40, 14},
                          {"Button", "D", 6, kTab, 4, 80, 40, 14}});
    // With 3 disabled, 5 hidden and the label no tab stop, only 1, 2 and 6 are left. Tab from 1
    // visits 2 and 6 and wraps to 1 and 2; Shift+Tab goes back to 1 and then wraps to 6.
    EnableWindow(GetDlgItem(hDlg, 3), FALSE);
    ShowWindow(GetDlgItem(hDlg, 5), SW_HIDE);
    EXPECT_EQ(GetFocus(), GetDlgItem(hDlg, 1));
    const int forward[] = {2, 6, 1, 2};
    for (int id : forward) {
        key(hDlg, VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
    keyWith(hDlg, VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 1);
    keyWith(hDlg, VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 6);
}

TEST_F(DialogTest, NextDialogControlMovesTheFocus)
{
    HWND hDlg = modeless({{"Button", "A", 1, kTab, 4, 4, 40, 14},
                          {"Button", "B", 2, kTab, 4, 20, 40, 14},
                          {"Button", "C", 3, kTab, 4, 36, 40, 14}});
    // With lParam 0, wParam is a direction: 0 goes to the next control, anything else to the
    // previous one. With lParam TRUE, wParam is the handle of the control to focus.
    SendMessage(hDlg, WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 2);
    SendMessage(hDlg, WM_NEXTDLGCTL, 1, 0);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 1);
    SendMessage(hDlg, WM_NEXTDLGCTL, GetDlgItem(hDlg, 3), TRUE);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 3);
}

TEST_F(DialogTest, ArrowsMoveThroughARadioGroupAndCheck)
{
    constexpr DWORD radio = BS_AUTORADIOBUTTON;
    HWND hDlg = modeless({{"Button", "Group", 10, WS_GROUP | BS_GROUPBOX, 2, 2, 100, 60},
                          {"Button", "One", 11, WS_GROUP | kTab | radio, 6, 12, 80, 10},
                          {"Button", "Two", 12, radio, 6, 24, 80, 10},
                          {"Button", "Three", 13, radio, 6, 36, 80, 10},
                          {"Button", "OK", IDOK, WS_GROUP | kTab, 6, 70, 40, 14}});
    SetFocus(GetDlgItem(hDlg, 11));
    // The group runs from button 11, which has WS_GROUP, up to the OK button, which starts the
    // next one. Arrows stay within 11 to 13 and wrap: VK_DOWN from 13 gives 11, and VK_UP from 11
    // gives 13.
    const struct {
        WPARAM vk;
        int focus;
    } steps[] = {{VK_DOWN, 12}, {VK_RIGHT, 13}, {VK_DOWN, 11}, {VK_UP, 13}, {VK_LEFT, 12}};
    for (const auto& step : steps) {
        key(hDlg, step.vk);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), step.focus);
        // Each step must also check the newly focused button and clear the other two.
        for (int id = 11; id <= 13; ++id)
            EXPECT_EQ(SendDlgItemMessage(hDlg, id, BM_GETCHECK, 0, 0), id == step.focus ? 1 : 0) << id;
    }
}

TEST_F(DialogTest, MnemonicsWithAndWithoutAlt)
{
    HWND hDlg = modeless({{"Static", "&Name:", -1, 0, 4, 4, 30, 10},
                          {"Edit", "", 20, WS_BORDER | kTab, 40, 4, 60, 12},
                          {"Button", "&Apply", 21, kTab, 4, 20, 40, 14},
                          {"Button", "&Bold", 22, kTab | BS_AUTOCHECKBOX, 4, 36, 60, 10}});
    // A push button does not take characters, so from here a plain letter works as a mnemonic.
    SetFocus(GetDlgItem(hDlg, 21));
    key(hDlg, 'N');
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 20); // the label names the edit after it
    key(hDlg, 'B');
    char text[8];
    GetDlgItemText(hDlg, 20, text, sizeof text);
    EXPECT_STREQ(text, "b"); // the edit wants its characters
    EXPECT_EQ(SendDlgItemMessage(hDlg, 22, BM_GETCHECK, 0, 0), 0);
    // Alt makes the letter a mnemonic even while the edit has the focus.
    keyWith(hDlg, VK_MENU, 'B');
    EXPECT_EQ(SendDlgItemMessage(hDlg, 22, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 22);
    // Drops the check box's click, so that the last command can only come from the 'A' key.
    commands.clear();
    key(hDlg, 'A');
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), 21u);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    HWND hDlg = modeless({{"Edit", "", 30, WS_BORDER | kTab, 4, 4, 60, 12},
                          {"Button", "Go", 31, BS_DEFPUSHBUTTON | kTab, 4, 20, 40, 14},
                          {"Button", "Other", 32, kTab, 50, 20, 40, 14}});
    EXPECT_EQ(SendMessage(hDlg, DM_GETDEFID, 0, 0), MAKELONG(31, DC_HASDEFID));
    key(hDlg, VK_RETURN);
    // The focus is still in the edit, so Enter goes to the default button, first 31 and now 32.
    SendMessage(hDlg, DM_SETDEFID, 32, 0);
    key(hDlg, VK_RETURN);
    SetFocus(GetDlgItem(hDlg, 31));
    key(hDlg, VK_RETURN); // a focused push button is the one Enter presses
    key(hDlg, VK_ESCAPE);
    EXPECT_EQ(commands, (std::vector<WPARAM>{31, 32, 31, IDCANCEL}));
    EXPECT_EQ(SendDlgItemMessage(hDlg, 32, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
}

TEST_F(DialogTest, EnterWithoutADefaultButtonMeansOk)
{
    HWND hDlg = modeless({{"Edit", "", 30, WS_BORDER | kTab, 4, 4, 60, 12}});
    EXPECT_EQ(SendMessage(hDlg, DM_GETDEFID, 0, 0), 0);
    // The dialog has no button at all, yet Enter must still produce the command IDOK.
    key(hDlg, VK_RETURN);
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDOK}));
}

TEST_F(DialogTest, AnEditThatWantsAllKeysKeepsEnter)
{
    HWND hDlg = modeless({{"Edit", "", 30, WS_BORDER | kTab | ES_MULTILINE | ES_WANTRETURN, 4, 4, 80, 40},
                          {"Button", "Go", 31, BS_DEFPUSHBUTTON | kTab, 4, 50, 40, 14}});
    key(hDlg, 'X');
    // ES_WANTRETURN makes Enter break the line, so "x" and "y" end up on two lines and the default
    // button is not pressed.
    key(hDlg, VK_RETURN);
    key(hDlg, 'Y');
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(SendDlgItemMessage(hDlg, 30, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(DialogTest, ClosingTheDialogIsCancel)
{
    HWND hDlg = modeless({});
    // WM_CLOSE only turns into the command IDCANCEL. recordingProc does not act on it while endOn
    // is 0, so the window remains.
    SendMessage(hDlg, WM_CLOSE, 0, 0);
    pumpDialog(hDlg);
    EXPECT_EQ(commands, (std::vector<WPARAM>{IDCANCEL}));
    EXPECT_TRUE(IsWindow(hDlg));
    EXPECT_TRUE(EndDialog(hDlg, 1)); // a modeless dialog is only hidden
    EXPECT_FALSE(IsWindowVisible(hDlg));
    EXPECT_TRUE(IsWindow(hDlg));
}

TEST_F(DialogTest, PaintsTheBackgroundBrushItIsGiven)
{
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    DLGDESC desc = describe({});
    desc.hbrBackground = red;
    HWND hDlg = CreateDialogIndirect(instance, &desc, 0, nullptr);
    pumpDialog(hDlg);
    POINT p{20, 20};
    ClientToScreen(hDlg, &p);
    EXPECT_EQ(Win16ScreenPixel(p.x, p.y), RGB(255, 0, 0));
    // The test asks for no repaint, so the message itself must lead to one for the blue to appear.
    SendMessage(hDlg, DM_SETBACKGROUND, blue, 0);
    pumpDialog(hDlg);
    EXPECT_EQ(Win16ScreenPixel(p.x, p.y), RGB(0, 0, 255));
    // The dialog goes first, as it still paints with one of the brushes.
    DestroyWindow(hDlg);
    DeleteObject(red);
    DeleteObject(blue);
}

TEST_F(DialogTest, ASystemModalWindowTakesAllInput)
{
    HWND other = makeWindow(RECT{500, 400, 700, 600}, WS_POPUP);
    HWND hDlg = modeless({{"Button", "OK", IDOK, kTab, 4, 4, 40, 14}});
    SetSysModalWindow(hDlg);
    log.clear();
    click(600, 500);
    EXPECT_TRUE(logged({WM_LBUTTONDOWN}, other).empty());
    // The same click must get through once the dialog is gone, which shows that system modality
    // alone held the first one back.
    DestroyWindow(hDlg);
    click(600, 500);
    EXPECT_FALSE(logged({WM_LBUTTONDOWN}, other).empty());
}

TEST_F(DialogTest, BadDescriptionsMakeNoDialog)
{
    // Counts the top-level windows, so that a half-made dialog left behind by a failed creation
    // shows up as a difference.
    const std::size_t before = [] {
        std::size_t n = 0;
        for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            ++n;
        return n;
    }();
    EXPECT_EQ(CreateDialogIndirect(instance, nullptr, 0, nullptr), 0);
    const std::vector<DLGITEMDESC> items{{"NoSuchClass", "x", 1, 0, 0, 0, 10, 10}};
    const DLGDESC desc = describe(items);
    EXPECT_EQ(CreateDialogIndirect(instance, &desc, 0, nullptr), 0);
    // The modal call reports failure as -1, since 0 can be a result passed to EndDialog.
    EXPECT_EQ(DialogBoxIndirect(instance, &desc, 0, nullptr), -1);
    std::size_t after = 0;
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        ++after;
    EXPECT_EQ(after, before);
}

} // namespace
