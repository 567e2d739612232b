// The status window: creation, placement along the parent's bottom, font, parts, texts and
// their border types, simple mode, borders, and double-clicks reaching its procedure.
#include "test_statusbar_fixture.h"

#include <array>
#include <vector>

namespace {

using StatusBarTest = ControlHostTest;

TEST_F(StatusBarTest, ClassesAreGlobalAndFoundWithoutRegardToCase)
{
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(instance, "MSCTLS_STATUSBAR", &wc));
    // Windows sends WM_LBUTTONDBLCLK only to classes with this style; without it a second click
    // arrives as another plain button press.
    EXPECT_TRUE(wc.style & CS_DBLCLKS);
    EXPECT_TRUE(wc.style & CS_GLOBALCLASS);
    EXPECT_TRUE(GetClassInfo(instance, "Msctls_Progress", &wc));
    // The classes were already found above, so this call must leave them registered. The lookup
    // after it gives no instance at all.
    InitCommonControls();
    EXPECT_TRUE(GetClassInfo(0, STATUSCLASSNAME, &wc));
}

TEST_F(StatusBarTest, CreateStatusWindowMakesAChildWithTextAndId)
{
    HWND bar = createBar("Ready", 42);
    ASSERT_NE(bar, 0);
    EXPECT_EQ(GetParent(bar), parent);
    EXPECT_EQ(GetDlgCtrlID(bar), 42);
    const auto style = static_cast<DWORD>(GetWindowLong(bar, GWL_STYLE));
    // The mask limits the comparison to these three bits, so other style bits may be set without
    // failing the test.
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS);
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 0, 0), 1);
    EXPECT_EQ(partText(bar, 0), "Ready");
}

TEST_F(StatusBarTest, CreateStatusWindowRefusesAParentThatIsNoWindow)
{
    // A font is a live handle of the wrong kind, so a check that the parent is merely nonzero
    // would not be enough to refuse it.
    HFONT font = CreateFont(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "helv");
    for (HWND notAWindow : {HWND{0}, HWND{0x7FF0}, HWND{font}})
        EXPECT_EQ(CreateStatusWindow(static_cast<LONG>(WS_CHILD | WS_VISIBLE), "x", notAWindow, 1), 0) << notAWindow;
    DeleteObject(font);
}

TEST_F(StatusBarTest, SizeMessagePlacesItAlongTheParentsBottomAtItsWidth)
{
    HWND bar = createBar();
    // The height before any resize is the reference: moving the parent may change the bar's place
    // and width, but not this.
    const int height = rectInParent(bar).bottom - rectInParent(bar).top;
    EXPECT_GT(height, 0);
    for (const SIZE size : {SIZE{500, 300}, SIZE{900, 650}, SIZE{200, 120}}) {
        MoveWindow(parent, 10, 10, size.cx, size.cy, TRUE);
        // The size sent, 1 by 1, is deliberately not the parent's. The bar has to measure the
        // parent's client area itself to pass the checks below.
        SendMessage(bar, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(1, 1));
        RECT client;
        GetClientRect(parent, &client);
        const RECT r = rectInParent(bar);
        EXPECT_EQ(r.left, 0) << size.cx;
        EXPECT_EQ(r.right, client.right) << size.cx;
        EXPECT_EQ(r.bottom, client.bottom) << size.cx;
        EXPECT_EQ(r.bottom - r.top, height) << size.cx;
    }
}

TEST_F(StatusBarTest, HeightFollowsTheFont)
{
    HWND bar = createBar();
    // Zero means that no font has been set yet.
    EXPECT_EQ(SendMessage(bar, WM_GETFONT, 0, 0), 0);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    std::vector<std::pair<int, int>> fontAndBarHeights;
    for (int charHeight : {-13, -24, -40}) {
        HFONT font = CreateFont(charHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "helv");
        SendMessage(bar, WM_SETFONT, font, MAKELPARAM(TRUE, 0));
        EXPECT_EQ(SendMessage(bar, WM_GETFONT, 0, 0), font);
        // GetTextMetrics describes the font selected into the DC. The previous one goes back in
        // before the new font is deleted.
        HGDIOBJ previous = SelectObject(screen, font);
        TEXTMETRIC tm{};
        GetTextMetrics(screen, &tm);
        SelectObject(screen, previous);
        const RECT r = rectInParent(bar);
        fontAndBarHeights.emplace_back(tm.tmHeight, r.bottom - r.top);
        RECT client;
        GetClientRect(parent, &client);
        // The bar grows upwards: its bottom stays on the parent's client edge whatever the font.
        EXPECT_EQ(r.bottom, client.bottom);
        // The bar holds the font's handle, not ownership of it, so it gets its default back before
        // the font is deleted.
        SendMessage(bar, WM_SETFONT, 0, 0);
        DeleteObject(font);
    }
    DeleteDC(screen);
    std::array<int, 3> borders{};
    SendMessage(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders.data()));
    // The room is what the bar adds to the font's height. It is taken from the first font, and the
    // other two must give the same.
    const int room = fontAndBarHeights[0].second - fontAndBarHeights[0].first;
    EXPECT_GT(room, 2 * borders[1]);
    for (const auto& [fontHeight, barHeight] : fontAndBarHeights)
        EXPECT_EQ(barHeight - fontHeight, room) << fontHeight;
    // Without this, three fonts of equal height would satisfy the loop above and prove nothing
    // about the bar following them.
    EXPECT_LT(fontAndBarHeights[0].second, fontAndBarHeights[2].second);
}

TEST_F(StatusBarTest, BordersAreZeroTwoTwo)
{
    HWND bar = createBar();
    // Starting from -1 shows a value that was not written, even the first one, whose expected
    // result is 0.
    std::array<int, 3> borders{-1, -1, -1};
    EXPECT_TRUE(SendMessage(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders.data())));
    EXPECT_EQ(borders, (std::array<int, 3>{0, 2, 2}));
    EXPECT_FALSE(SendMessage(bar, SB_GETBORDERS, 0, 0));
}

TEST_F(StatusBarTest, PartsRoundTripAndTheCountComesWithoutAnArray)
{
    HWND bar = createBar();
    // An edge of -1 stands for the bar's right end. The -5 shows that other negative edges are
    // handed back as they were given.
    const std::array<int, 4> edges{48, 279, -5, -1};
    EXPECT_TRUE(setParts(bar, edges.data(), 4));
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 0, 0), 4);
    // Five are asked for but four exist, so the last 9 must survive.
    std::array<int, 5> got{9, 9, 9, 9, 9};
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 5, reinterpret_cast<LPARAM>(got.data())), 4);
    EXPECT_EQ(got, (std::array<int, 5>{48, 279, -5, -1, 9}));
    std::array<int, 3> few{9, 9, 9};
    // The reply is still the full count of 4, although only two edges fit the request and are
    // copied.
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 2, reinterpret_cast<LPARAM>(few.data())), 4);
    EXPECT_EQ(few, (std::array<int, 3>{48, 279, 9}));
}

TEST_F(StatusBarTest, PartCountsOutsideOneTo256AreRefusedAndChangeNothing)
{
    HWND bar = createBar();
    std::vector<int> edges(300);
    // The edges rise steadily, 3, 6, 9 and so on, so that only the count can be a reason for
    // refusal.
    for (std::size_t i = 0; i < edges.size(); ++i)
        edges[i] = static_cast<int>(i + 1) * 3;
    const struct {
        int count;
        LRESULT result;
        LRESULT partsAfter;
    } cases[] = {{256, TRUE, 256}, {257, FALSE, 256}, {300, FALSE, 256}, {0, FALSE, 256}, {1, TRUE, 1}};
    // The cases build on each other: the three refused counts must leave the 256 parts set by the
    // first.
    for (const auto& c : cases) {
        EXPECT_EQ(setParts(bar, edges.data(), c.count), c.result) << c.count;
        EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 0, 0), c.partsAfter) << c.count;
    }
    EXPECT_FALSE(setParts(bar, nullptr, 3));
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 0, 0), 1);
}

TEST_F(StatusBarTest, TextsKeepTheirBorderTypes)
{
    HWND bar = createBar();
    const std::array<int, 4> edges{100, 200, 300, -1};
    setParts(bar, edges.data(), 4);
    const struct {
        WPARAM part;
        WPARAM type;
        LPCSTR text;
    } cases[] = {{0, 0, "sunken"}, {1, SBT_NOBORDERS, "none"}, {2, SBT_POPOUT, "raised"}, {3, 0, ""},
                 {SB_SIMPLEID, SBT_POPOUT, "simple"}};
    // Every text is set before one is read back, so a text that overwrote another part's would
    // show. SB_SIMPLEID takes its text without simple mode being on.
    for (const auto& c : cases)
        EXPECT_TRUE(setText(bar, c.type | c.part, c.text)) << c.part;
    for (const auto& c : cases) {
        const std::string text = c.text;
        // The low word is the length and the high word the border type: "raised" gives 6 with
        // SBT_POPOUT.
        EXPECT_EQ(SendMessage(bar, SB_GETTEXTLENGTH, c.part, 0), MAKELRESULT(text.size(), c.type)) << c.part;
        std::array<char, 16> buffer{};
        EXPECT_EQ(SendMessage(bar, SB_GETTEXT, c.part, reinterpret_cast<LPARAM>(buffer.data())),
                  MAKELRESULT(text.size(), c.type))
            << c.part;
        EXPECT_EQ(std::string(buffer.data()), text);
    }
}

TEST_F(StatusBarTest, NullTextReadsAsEmpty)
{
    HWND bar = createBar("before");
    // The text may be null, but the border type sent with it still takes effect.
    EXPECT_TRUE(setText(bar, SBT_POPOUT | 0, nullptr));
    EXPECT_EQ(SendMessage(bar, SB_GETTEXTLENGTH, 0, 0), MAKELRESULT(0, SBT_POPOUT));
}

TEST_F(StatusBarTest, PartIndexBeyondTheCountChangesNothing)
{
    HWND bar = createBar();
    const std::array<int, 3> edges{100, 200, -1};
    setParts(bar, edges.data(), 3);
    for (WPARAM part = 0; part < 3; ++part)
        setText(bar, SBT_POPOUT | part, "kept");
    // 3 is the first index past the end and 254 the last one below SB_SIMPLEID, which is 255 and
    // has a text of its own.
    for (WPARAM part : {3, 4, 254}) {
        EXPECT_FALSE(setText(bar, SBT_NOBORDERS | part, "lost")) << part;
        EXPECT_EQ(SendMessage(bar, SB_GETTEXTLENGTH, part, 0), 0) << part;
        EXPECT_EQ(SendMessage(bar, SB_GETTEXT, part, 0), 0) << part;
    }
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 0, 0), 3);
    for (WPARAM part = 0; part < 3; ++part) {
        EXPECT_EQ(partText(bar, static_cast<int>(part)), "kept");
        // The refused calls carried SBT_NOBORDERS, so a type that leaked into a real part would
        // show here.
        EXPECT_EQ(HIWORD(SendMessage(bar, SB_GETTEXTLENGTH, part, 0)), SBT_POPOUT);
    }
}

TEST_F(StatusBarTest, PartsKeepTheirTextsWhenTheCountChanges)
{
    HWND bar = createBar();
    const std::array<int, 5> edges{50, 100, 150, 200, -1};
    setParts(bar, edges.data(), 3);
    setText(bar, 0, "zero");
    setText(bar, SBT_POPOUT | 1, "one");
    setText(bar, 2, "two");
    // Going from 3 parts to 5 adds empty ones and leaves the first three with their texts and
    // types.
    setParts(bar, edges.data(), 5);
    EXPECT_EQ(partText(bar, 0), "zero");
    EXPECT_EQ(partText(bar, 1), "one");
    EXPECT_EQ(HIWORD(SendMessage(bar, SB_GETTEXTLENGTH, 1, 0)), SBT_POPOUT);
    EXPECT_EQ(partText(bar, 2), "two");
    EXPECT_EQ(partText(bar, 4), "");
    setParts(bar, edges.data(), 2);
    EXPECT_EQ(partText(bar, 1), "one");
}

TEST_F(StatusBarTest, LongTextsAreStoredWhole)
{
    HWND bar = createBar();
    const std::string text(5000, 'x');
    setText(bar, 0, text.c_str());
    EXPECT_EQ(LOWORD(SendMessage(bar, SB_GETTEXTLENGTH, 0, 0)), 5000);
    EXPECT_EQ(partText(bar, 0), text);
}

TEST_F(StatusBarTest, TextLongerThanTheLengthWordIsReportedAndCopiedWithinIt)
{
    HWND bar = createBar();
    const std::string text(70000, 'y');
    setText(bar, 0, text.c_str());
    // The length has to fit in 16 bits. It stops at 65535; cutting off the high bits of 70000
    // would report 4464 instead.
    EXPECT_EQ(LOWORD(SendMessage(bar, SB_GETTEXTLENGTH, 0, 0)), 0xFFFF);
    // The buffer is 8 bytes longer than the largest copy, and the '#' filling shows how far the
    // write went.
    std::vector<char> buffer(0x10000 + 8, '#');
    EXPECT_EQ(LOWORD(SendMessage(bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()))), 0xFFFF);
    // 65535 characters take indexes 0 to 0xFFFE, the terminator takes 0xFFFF, and the byte after
    // it stays untouched.
    EXPECT_EQ(buffer[0xFFFE], 'y');
    EXPECT_EQ(buffer[0xFFFF], '\0');
    EXPECT_EQ(buffer[0x10000], '#');
}

TEST_F(StatusBarTest, SimpleModeShowsTheSingleTextAndKeepsTheParts)
{
    HWND bar = createBar();
    const std::array<int, 2> edges{100, -1};
    setParts(bar, edges.data(), 2);
    setText(bar, 1, "part");
    setText(bar, SB_SIMPLEID, "single");
    RECT client;
    GetClientRect(bar, &client);
    SendMessage(bar, SB_SIMPLE, TRUE, 0);
    const RECT whole = partRect(bar, SB_SIMPLEID);
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.right, client.right);
    // While simple mode is on the parts have no rectangle, though their texts can still be read.
    // The client rectangle is no longer needed and serves as the output here.
    EXPECT_FALSE(SendMessage(bar, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&client)));
    EXPECT_EQ(partText(bar, 1), "part");
    EXPECT_EQ(partText(bar, SB_SIMPLEID), "single");
    SendMessage(bar, SB_SIMPLE, FALSE, 0);
    // The second part starts at the first edge, 100, plus the gap of 2 that SB_GETBORDERS reports
    // as its third value.
    EXPECT_EQ(partRect(bar, 1).left, 102);
    EXPECT_FALSE(SendMessage(bar, SB_GETRECT, SB_SIMPLEID, reinterpret_cast<LPARAM>(&client)));
}

// Records the double-clicks that reach the control and passes everything on.
WNDPROC barProc = nullptr;
// A window procedure is a plain function without access to the test object, so the count is kept
// here and reset before the clicks.
int doubleClicks = 0;

LRESULT countingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_LBUTTONDBLCLK)
        ++doubleClicks;
    return CallWindowProc(barProc, hwnd, msg, wParam, lParam);
}

TEST_F(StatusBarTest, DoubleClickReachesTheWindowProcedure)
{
    HWND bar = createBar();
    // SetWindowLong returns the procedure it replaces. It must be stored before the bar gets its
    // next message, since countingProc hands everything to it.
    barProc = reinterpret_cast<WNDPROC>(SetWindowLong(bar, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&countingProc)));
    doubleClicks = 0;
    POINT pt{20, 8};
    // The point is chosen inside the bar, but click takes screen coordinates.
    ClientToScreen(bar, &pt);
    click(pt.x, pt.y);
    advance(50);
    click(pt.x, pt.y);
    // The two clicks are close together at one point, and only the second counts as a
    // double-click.
    EXPECT_EQ(doubleClicks, 1);
}

} // namespace
