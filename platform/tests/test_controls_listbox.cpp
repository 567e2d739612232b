// The ListBox class: its messages and results, tab stops, selection by mouse and keys with
// LBN_* notifications, scrolling and WM_SETREDRAW.
#include "test_controls_fixture.h"

#include <array>
#include <climits>

namespace {

// Drives a list box by messages and injected input, then checks the returned values, the LBN_*
// codes its parent recorded and the pixels on the screen. Each test makes its own box with list()
// and fills it with LB_ADDSTRING. Clicks on lines aim at the rectangle that LB_GETITEMRECT
// reports, so they depend on no fixed line height. Counts of notifications hold only if the shared
// record is empty when the input starts. Two parameterised suites run one body over tables of bad
// indices and of keys.
constexpr WORD kId = 1011;

class ListBoxTest : public ControlsTest {
protected:
    // LBS_NOTIFY is what makes the box send LBN_* codes, and LBS_NOINTEGRALHEIGHT keeps the height
    // exactly as asked. A test that passes its own style has to name whichever of these it needs.
    HWND list(DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL, RECT r = {10, 10, 210, 110})
    {
        return control("ListBox", "", style, r, kId);
    }

    static void add(HWND hwnd, std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }

    // LB_GETTEXT is given no buffer size, so lines must stay below 256 characters. The zeroed
    // buffer turns a failed read into an empty string.
    static std::string item(HWND hwnd, int index)
    {
        char buffer[256] = {};
        SendMessage(hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    static RECT itemRect(HWND hwnd, int index)
    {
        RECT r{};
        EXPECT_EQ(SendMessage(hwnd, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)),
                  LB_OKAY);
        return r;
    }

    // Aims at the middle of the line's height, 5 pixels in from its left edge. The line must be
    // scrolled into view for the click to land on it.
    static void clickItem(HWND hwnd, int index)
    {
        RECT r = itemRect(hwnd, index);
        clickIn(hwnd, r.left + 5, (r.top + r.bottom) / 2);
    }
};

TEST_F(ListBoxTest, AddInsertDeleteAndTheirResults)
{
    HWND hwnd = list();
    EXPECT_EQ(SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one")), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("three")), 1);
    EXPECT_EQ(SendMessage(hwnd, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("two")), 1);
    // Index -1 appends: after "one", "two" and "three" the new line gets index 3.
    EXPECT_EQ(SendMessage(hwnd, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("four")), 3);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(item(hwnd, 1), "two");
    EXPECT_EQ(SendMessage(hwnd, LB_GETTEXTLEN, 2, 0), 5);
    // The result is the number of lines left, 4 - 1 = 3, and not the index that was deleted.
    EXPECT_EQ(SendMessage(hwnd, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(item(hwnd, 0), "two");
    EXPECT_EQ(SendMessage(hwnd, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), LB_ERR);
}

struct BadIndexCase {
    UINT msg;
    WPARAM index;
};

class ListBoxBadIndexTest : public ListBoxTest, public ::testing::WithParamInterface<BadIndexCase> {};

TEST_P(ListBoxBadIndexTest, IndicesOutsideTheListGiveLbErr)
{
    HWND hwnd = list();
    add(hwnd, {"a", "b"});
    char buffer[16] = "unchanged";
    // Inserting needs a real string to read, so that only the index can be at fault. The other
    // messages get the buffer, which must come back untouched when they fail.
    LPARAM lParam = GetParam().msg == LB_INSERTSTRING ? reinterpret_cast<LPARAM>("x") : reinterpret_cast<LPARAM>(buffer);
    EXPECT_EQ(SendMessage(hwnd, GetParam().msg, GetParam().index, lParam), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 2);
    EXPECT_STREQ(buffer, "unchanged");
}

// The list holds two lines, so 2 is the first index past the end. LB_INSERTSTRING would accept 2
// as the position after the last line, which is why its case uses 3.
INSTANTIATE_TEST_SUITE_P(Messages, ListBoxBadIndexTest,
                         ::testing::Values(BadIndexCase{LB_GETTEXT, 2}, BadIndexCase{LB_GETTEXT, static_cast<WPARAM>(-1)},
                                           BadIndexCase{LB_GETTEXTLEN, 5}, BadIndexCase{LB_DELETESTRING, 2},
                                           BadIndexCase{LB_INSERTSTRING, 3}, BadIndexCase{LB_SETCURSEL, 2},
                                           BadIndexCase{LB_SETTOPINDEX, 7}, BadIndexCase{LB_GETITEMRECT, 9}));

TEST_F(ListBoxTest, SelectionFollowsItsItemWhenLinesChangeAboveIt)
{
    HWND hwnd = list();
    add(hwnd, {"a", "b", "c"});
    // "b" is selected at index 1. Inserting a line above it moves the selection to 2, deleting
    // that line brings it back to 1, and deleting "b" itself leaves no selection.
    EXPECT_EQ(SendMessage(hwnd, LB_SETCURSEL, 1, 0), 1);
    SendMessage(hwnd, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first"));
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2);
    SendMessage(hwnd, LB_DELETESTRING, 0, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    SendMessage(hwnd, LB_DELETESTRING, 1, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(notifications.empty()); // program changes do not notify
}

TEST_F(ListBoxTest, SortedListInsertsInOrderIgnoringCase)
{
    // With LBS_SORT, LB_ADDSTRING picks the position: "Apple" goes in front of "pear", then
    // "banana" between the two.
    HWND hwnd = list(LBS_SORT | LBS_NOINTEGRALHEIGHT);
    add(hwnd, {"pear", "Apple", "banana"});
    EXPECT_EQ(item(hwnd, 0), "Apple");
    EXPECT_EQ(item(hwnd, 1), "banana");
    EXPECT_EQ(item(hwnd, 2), "pear");
}

TEST_F(ListBoxTest, ClickSelectsAndNotifiesSelChangeOnce)
{
    HWND hwnd = list();
    add(hwnd, {"a", "b", "c"});
    clickItem(hwnd, 2);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2);
    // An ASSERT, because the next line reads element 0 and must not run on an empty vector.
    ASSERT_EQ(withCode(LBN_SELCHANGE).size(), 1u);
    EXPECT_EQ(withCode(LBN_SELCHANGE)[0], (Notification{kId, hwnd, LBN_SELCHANGE}));
    EXPECT_EQ(GetFocus(), hwnd);
}

// A line the program selected (LB_SETCURSEL, which tells nobody) is reported when the user
// clicks it, as a click on any other line is.
TEST_F(ListBoxTest, ClickOnTheSelectedLineNotifiesAgain)
{
    HWND hwnd = list();
    add(hwnd, {"a", "b", "c"});
    SendMessage(hwnd, LB_SETCURSEL, 0, 0);
    EXPECT_TRUE(withCode(LBN_SELCHANGE).empty());
    clickItem(hwnd, 0);
    EXPECT_EQ(withCode(LBN_SELCHANGE).size(), 1u);
    // Time has to pass between the clicks, or the second could count as a double click, as it does
    // in DoubleClickNotifiesDblClk.
    advance(1000);
    clickItem(hwnd, 0);
    EXPECT_EQ(withCode(LBN_SELCHANGE).size(), 2u);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0);
}

// Below the last line nothing is chosen, so nothing is reported.
TEST_F(ListBoxTest, ClickBelowTheLinesNotifiesNothing)
{
    HWND hwnd = list();
    add(hwnd, {"a"});
    SendMessage(hwnd, LB_SETCURSEL, 0, 0);
    RECT r = itemRect(hwnd, 0);
    // 20 pixels under the only line is the empty part of the box, which is 100 pixels high.
    clickIn(hwnd, r.left + 5, r.bottom + 20);
    EXPECT_TRUE(withCode(LBN_SELCHANGE).empty());
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, DoubleClickNotifiesDblClk)
{
    HWND hwnd = list();
    add(hwnd, {"a", "b", "c"});
    // Two clicks on one spot with no time between them form a double click. The second press sends
    // LBN_DBLCLK in place of another LBN_SELCHANGE.
    clickItem(hwnd, 1);
    clickItem(hwnd, 1);
    EXPECT_EQ(withCode(LBN_DBLCLK).size(), 1u);
    EXPECT_EQ(withCode(LBN_SELCHANGE).size(), 1u); // the first click's, before the double click
    EXPECT_EQ(notifications.back().code, LBN_DBLCLK);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(ListBoxTest, WithoutNotifyStyleNothingIsSent)
{
    HWND hwnd = list(LBS_NOINTEGRALHEIGHT);
    add(hwnd, {"a", "b"});
    clickItem(hwnd, 1);
    pressKey(VK_UP);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(notifications.empty());
}

struct KeyCase {
    WPARAM vk;
    int from;
    int to;
};

class ListBoxKeyTest : public ListBoxTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListBoxKeyTest, KeysMoveTheSelectionAndNotify)
{
    HWND hwnd = list();
    // Thirty lines are more than the box can show, so some of the keys have to scroll. The
    // temporary string lives until SendMessage returns, which keeps its c_str() pointer valid for
    // the call.
    for (int i = 0; i < 30; ++i)
        SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("line " + std::to_string(i)).c_str()));
    SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(GetParam().from), 0);
    SetFocus(hwnd);
    pumpMessages();
    // Drops whatever the setup caused, such as focus notifications, so that the counts cover the
    // key press alone.
    notifications.clear();
    pressKey(GetParam().vk);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), GetParam().to);
    EXPECT_EQ(withCode(LBN_SELCHANGE).size(), GetParam().from == GetParam().to ? 0u : 1u);
    int top = static_cast<int>(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0));
    RECT client;
    GetClientRect(hwnd, &client);
    // Whole lines only: a client height of 98 with lines of 16 pixels would give 6. The selected
    // line must then lie between top and top + 5.
    int visible = client.bottom / static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_LE(top, GetParam().to);
    EXPECT_GT(top + visible, GetParam().to); // scrolled into view
}

INSTANTIATE_TEST_SUITE_P(Keys, ListBoxKeyTest,
                         ::testing::Values(KeyCase{VK_DOWN, 3, 4}, KeyCase{VK_UP, 3, 2}, KeyCase{VK_UP, 0, 0},
                                           KeyCase{VK_DOWN, 29, 29}, KeyCase{VK_HOME, 12, 0},
                                           KeyCase{VK_END, 2, 29}, KeyCase{VK_DOWN, -1, 0}));

TEST_F(ListBoxTest, PageKeysMoveByAPage)
{
    HWND hwnd = list();
    for (int i = 0; i < 30; ++i)
        SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
    SetFocus(hwnd);
    SendMessage(hwnd, LB_SETCURSEL, 0, 0);
    RECT client;
    GetClientRect(hwnd, &client);
    int visible = client.bottom / static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0));
    // A page goes to the last whole line in view: with 6 visible lines, from 0 to 5. VK_PRIOR then
    // returns to 0.
    pressKey(VK_NEXT);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), visible - 1);
    pressKey(VK_PRIOR);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, TypedLetterSelectsTheNextLineStartingWithIt)
{
    HWND hwnd = list();
    add(hwnd, {"apple", "Berry", "banana", "cherry"});
    SetFocus(hwnd);
    // The search ignores case, starts after the selected line and wraps. From no selection it
    // finds "Berry" at 1, then "banana" at 2, then passes "cherry" and "apple" to reach 1 again.
    type("b");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    type("b");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2);
    type("b");
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(withCode(LBN_SELCHANGE).size(), 3u);
}

// The dark pixels of a line's text, as x offsets from the item's left edge.
std::vector<int> inkColumns(HWND hwnd, const RECT& item)
{
    std::vector<int> columns;
    POINT origin{item.left, item.top};
    ClientToScreen(hwnd, &origin);
    for (int x = 0; x < item.right - item.left; ++x) {
        for (int y = 0; y < item.bottom - item.top; ++y) {
            COLORREF c = Win16ScreenPixel(origin.x + x, origin.y + y);
            // All three channels must be dark, so a strongly coloured pixel is no ink. Leaving the
            // inner loop at the first hit lists a column once, and the result is in ascending
            // order.
            if (GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

// The first inked column at or after x.
int firstInkFrom(const std::vector<int>& columns, int x)
{
    // Relies on the ascending order inkColumns() gives, so the first match is also the nearest. A
    // result of -1 means there is no ink from x onwards.
    for (int c : columns)
        if (c >= x)
            return c;
    return -1;
}

TEST_F(ListBoxTest, TabStopsInDialogUnitsPlaceTheColumns)
{
    HWND hwnd = list(LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT, {10, 10, 400, 110});
    std::array<int, 2> stops{40, 100}; // dialog units
    EXPECT_EQ(SendMessage(hwnd, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops.data())), TRUE);
    add(hwnd, {"L\tD\tI"});
    pumpMessages();
    HDC hdc = GetDC(hwnd);
    // The list was sent no WM_SETFONT, so its stops are worked out from the system font's average
    // character width.
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    ReleaseDC(hwnd, hdc);
    std::vector<int> ink = inkColumns(hwnd, itemRect(hwnd, 0));
    ASSERT_FALSE(ink.empty());
    int indent = ink.front(); // where the first column starts
    // A horizontal dialog unit is a quarter of the average character width. With a width of 8, the
    // stops 40 and 100 lie at 80 and 200 pixels.
    int stop1 = 40 * tm.tmAveCharWidth / 4;
    int stop2 = 100 * tm.tmAveCharWidth / 4;
    // Each column's glyph starts at its stop (give or take the glyph's side bearing).
    int second = firstInkFrom(ink, indent + stop1 - 1);
    int third = firstInkFrom(ink, indent + stop2 - 1);
    EXPECT_NEAR(second, indent + stop1, 2);
    EXPECT_NEAR(third, indent + stop2, 2);
    // Starts two average characters in, past the "L". If the tab were drawn as a glyph or the
    // second column came too early, this would find ink before the stop.
    EXPECT_EQ(firstInkFrom(ink, indent + tm.tmAveCharWidth * 2), second); // nothing between the columns
}

// Stops far beyond any window give a defined picture: the first column is drawn, the rest
// lies off to the right.
TEST_F(ListBoxTest, HugeTabStopsDrawTheFirstColumnOnly)
{
    // The loop passes i + 1 as the number of stops: the first case sets INT_MAX alone and its 0 is
    // not counted, the second sets 40 and INT_MAX. Multiplying INT_MAX by a character width does
    // not fit in an int, so such stops test the arithmetic.
    const std::array<std::array<int, 2>, 2> cases{{{INT_MAX, 0}, {40, INT_MAX}}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        HWND hwnd = list(LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT, {10, 10, 400, 110});
        EXPECT_EQ(SendMessage(hwnd, LB_SETTABSTOPS, static_cast<WPARAM>(i + 1), reinterpret_cast<LPARAM>(cases[i].data())),
                  TRUE);
        add(hwnd, {"L\tD\tI"});
        pumpMessages();
        std::vector<int> ink = inkColumns(hwnd, itemRect(hwnd, 0));
        ASSERT_FALSE(ink.empty()) << i;
        EXPECT_LT(ink.front(), 10) << i;
        // The next round puts its list in the same place, so this one must be gone before those
        // pixels are read.
        DestroyWindow(hwnd);
    }
}

TEST_F(ListBoxTest, SetRedrawOffStopsPaintingUntilOn)
{
    HWND hwnd = list();
    pumpMessages();
    RECT r{0, 0, 0, 0};
    SendMessage(hwnd, WM_SETREDRAW, FALSE, 0);
    add(hwnd, {"hidden"});
    // Selecting the line gives it the highlight colour once it is painted. A pixel 3 in from the
    // right edge, clear of the short text, then tells whether painting has happened.
    SendMessage(hwnd, LB_SETCURSEL, 0, 0);
    pumpMessages();
    SendMessage(hwnd, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    POINT p = screenPoint(hwnd, r.right - 3, (r.top + r.bottom) / 2);
    EXPECT_NE(Win16ScreenPixel(p.x, p.y), GetSysColor(COLOR_HIGHLIGHT));
    // The test invalidates nothing itself, so turning redraw on must bring the held-back changes
    // to the screen.
    SendMessage(hwnd, WM_SETREDRAW, TRUE, 0);
    pumpMessages();
    EXPECT_EQ(Win16ScreenPixel(p.x, p.y), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(ListBoxTest, ScrollBarAndTopIndex)
{
    HWND hwnd = list();
    for (int i = 0; i < 40; ++i)
        SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
    EXPECT_EQ(SendMessage(hwnd, LB_SETTOPINDEX, 10, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 10);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 10);
    SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 11);
    SendMessage(hwnd, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 0);
    SendMessage(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
    int minPos = 0;
    int maxPos = 0;
    // The maximum of the range is the largest top index, the one SB_BOTTOM goes to. The check that
    // it is above 0 keeps an empty range from passing.
    GetScrollRange(hwnd, SB_VERT, &minPos, &maxPos);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), maxPos);
    EXPECT_GT(maxPos, 0);
}

TEST_F(ListBoxTest, ClickOnTheScrollBarArrowScrollsALine)
{
    HWND hwnd = list();
    for (int i = 0; i < 40; ++i)
        SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
    RECT window;
    GetWindowRect(hwnd, &window);
    int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // The arrows lie outside the client area, so the point comes from the window rectangle and
    // goes to click() in screen coordinates. Half the bar's width reaches the middle of the arrow,
    // and the extra 1 steps over the border.
    click(window.right - arrow / 2 - 1, window.bottom - arrow / 2 - 1);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 1);
    click(window.right - arrow / 2 - 1, window.top + arrow / 2 + 1);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 0);
}

TEST_F(ListBoxTest, WithoutNoIntegralHeightTheBoxShowsWholeLinesOnly)
{
    // Both boxes are 97 pixels high and have no border. With lines of 16 pixels the first shrinks
    // to 96, which is 6 whole lines, and the other stays at 97. The bound 97 - height says that
    // less than one line may be cut off.
    HWND integral = list(0, {10, 10, 210, 107});
    HWND free = list(LBS_NOINTEGRALHEIGHT, {220, 10, 420, 107});
    int height = static_cast<int>(SendMessage(integral, LB_GETITEMHEIGHT, 0, 0));
    RECT a;
    RECT b;
    GetClientRect(integral, &a);
    GetClientRect(free, &b);
    EXPECT_EQ(a.bottom % height, 0);
    EXPECT_GT(a.bottom, 97 - height);
    EXPECT_EQ(b.bottom, 97);
}

TEST_F(ListBoxTest, DisabledListIgnoresClicksAndKeys)
{
    HWND hwnd = list();
    add(hwnd, {"a", "b"});
    EnableWindow(hwnd, FALSE);
    clickItem(hwnd, 1);
    // Sent straight to the list, since injected keys go to the window with the focus and might not
    // reach it.
    SendMessage(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(notifications.empty());
}

} // namespace
