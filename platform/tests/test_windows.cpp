// Window classes, creation and destruction, window data, subclassing and properties.
#include "window_test.h"

#include <climits>
#include <cstring>
#include <string>

// Follows window classes and their windows from registration through creation, data access and
// subclassing to destruction. Tests act on a window and then read return values or the message
// log, where the order of messages matters as much as their presence. A test can also set reaction
// to act from inside a message, for instance to destroy the window while it is being created.
// Later tests pass stale handles, numbers in place of strings and extreme sizes, and expect a
// refusal or a clamped result.
class Windows : public WindowTest {
protected:
    // Logs the message first and then changes the reply to WM_CREATE alone, so the log still holds
    // the handle of the refused window.
    static LRESULT failCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        LRESULT result = logProc(hwnd, msg, wParam, lParam);
        return msg == WM_CREATE ? -1 : result;
    }
};

TEST_F(Windows, ClassNamesIgnoreCaseAndDuplicatesAreRefused)
{
    HWND hwnd = CreateWindow("logwindow", "", WS_POPUP, 0, 0, 10, 10, 0, 0, instance, nullptr);
    ASSERT_NE(hwnd, 0);
    char name[32];
    // The count leaves out the null, and the name comes back in the case it was registered with,
    // not the one used to create the window.
    EXPECT_EQ(GetClassName(hwnd, name, sizeof name), 9);
    EXPECT_STREQ(name, "LogWindow");

    WNDCLASS wc = plainClass("LOGWINDOW");
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, 0, 0, instance, nullptr), 0);

    WNDCLASS info{};
    ASSERT_TRUE(GetClassInfo(instance, "LOGWINDOW", &info));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(info.lpfnWndProc), GetClassLong(hwnd, GCL_WNDPROC));
}

TEST_F(Windows, GlobalClassesServeEveryInstanceAndStayWhileInUse)
{
    WNDCLASS wc = plainClass("Shared");
    // CS_GLOBALCLASS lets CreateWindow find the class although it is called with instance 0.
    wc.style = CS_GLOBALCLASS;
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow("shared", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    ASSERT_NE(hwnd, 0);
    // A window of the class still exists, so unregistering fails until it is destroyed.
    EXPECT_FALSE(UnregisterClass("Shared", instance));
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClass("Shared", instance));
    EXPECT_EQ(CreateWindow("Shared", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
}

TEST_F(Windows, CreationSendsItsMessagesInOrderWithTheCreateParameters)
{
    int param = 7;
    void* seen = nullptr;
    reaction = [&](HWND, UINT msg, WPARAM, LPARAM lParam) -> LRESULT {
        if (msg == WM_CREATE)
            seen = reinterpret_cast<const CREATESTRUCT*>(lParam)->lpCreateParams;
        return 0;
    };
    HWND hwnd = CreateWindow(kPlainClass, "Title", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 300, 200, 0, 0,
                             instance, &param);
    ASSERT_NE(hwnd, 0);
    EXPECT_EQ(seen, &param);
    std::vector<UINT> kinds = kindsOf(logged({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}, hwnd));
    std::vector<UINT> expected{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW};
    ASSERT_GE(kinds.size(), expected.size());
    // Just the first six are compared, as showing and activating the window may add further
    // messages of these kinds.
    EXPECT_EQ(std::vector<UINT>(kinds.begin(), kinds.begin() + 6), expected);
    auto sizes = logged({WM_SIZE}, hwnd);
    RECT client = clientRect(hwnd);
    // WM_SIZE packs the client width into the low word and the height into the high word.
    EXPECT_EQ(LOWORD(sizes.front().lParam), client.right);
    EXPECT_EQ(HIWORD(sizes.front().lParam), client.bottom);
    EXPECT_EQ(GetActiveWindow(), hwnd);
    char title[16];
    EXPECT_EQ(GetWindowText(hwnd, title, sizeof title), 5);
    EXPECT_STREQ(title, "Title");
}

TEST_F(Windows, MinusOneFromCreateFailsAndDestroysTheWindow)
{
    WNDCLASS wc = plainClass("Refuser", failCreate);
    ASSERT_NE(RegisterClass(&wc), 0);
    EXPECT_EQ(CreateWindow("Refuser", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, 0, 0, instance, nullptr), 0);
    ASSERT_FALSE(log.empty());
    // CreateWindow returned 0, so the log is the one place to get the handle from.
    HWND dead = log.front().hwnd;
    EXPECT_FALSE(IsWindow(dead));
    EXPECT_EQ(kindsOf(logged({WM_DESTROY, WM_NCDESTROY}, dead)), (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(Windows, DestroyWindowTakesChildrenAndOwnedPopupsAlong)
{
    HWND main = makeWindow(RECT{0, 0, 300, 200}, WS_OVERLAPPEDWINDOW);
    HWND child = makeWindow(RECT{0, 0, 50, 50}, WS_CHILD, main);
    HWND grandchild = makeWindow(RECT{0, 0, 10, 10}, WS_CHILD, child);
    HWND owned = makeWindow(RECT{50, 50, 100, 100}, WS_POPUP, main);
    log.clear();
    EXPECT_TRUE(DestroyWindow(main));
    for (HWND h : {main, child, grandchild, owned})
        EXPECT_FALSE(IsWindow(h));
    auto order = logged({WM_DESTROY, WM_NCDESTROY});
    // Gives the index of a message in the combined log, or the log's size if it was not sent.
    auto position = [&](HWND h, UINT m) {
        return std::find_if(order.begin(), order.end(), [&](const LoggedMessage& l) { return l.hwnd == h && l.message == m; }) -
               order.begin();
    };
    // WM_DESTROY reaches a parent before its children, WM_NCDESTROY the children first. An owned
    // popup is gone entirely before its owner gets WM_DESTROY.
    EXPECT_LT(position(main, WM_DESTROY), position(child, WM_DESTROY));
    EXPECT_LT(position(grandchild, WM_NCDESTROY), position(child, WM_NCDESTROY));
    EXPECT_LT(position(child, WM_NCDESTROY), position(main, WM_NCDESTROY));
    EXPECT_LT(position(owned, WM_NCDESTROY), position(main, WM_DESTROY));
    EXPECT_FALSE(DestroyWindow(main));
}

TEST_F(Windows, WindowLongsAndWordsReadAndWriteTheirFields)
{
    WNDCLASS wc = plainClass("Extra");
    // Six extra bytes hold a long at offset 0 and a word at offset 4.
    wc.cbWndExtra = 6;
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND main = makeWindow(RECT{0, 0, 200, 100}, WS_OVERLAPPED);
    HWND child = CreateWindow("Extra", "", WS_CHILD, 0, 0, 10, 10, main, static_cast<HMENU>(42), instance, nullptr);
    HWND popup = CreateWindow("Extra", "", WS_POPUP, 0, 0, 10, 10, main, 0, instance, nullptr);

    EXPECT_EQ(GetWindowLong(child, 0), 0);
    EXPECT_EQ(SetWindowLong(child, 0, 0x12345678), 0);
    EXPECT_EQ(GetWindowLong(child, 0), 0x12345678);
    // The low word is stored first, so offset 0 of 0x12345678 reads 0x5678.
    EXPECT_EQ(GetWindowWord(child, 0), 0x5678);
    EXPECT_EQ(SetWindowWord(child, 4, 0xBEEF), 0);
    EXPECT_EQ(GetWindowWord(child, 4), 0xBEEF);
    // A long at 4 would need bytes 4 to 7, but the last one is 5.
    EXPECT_EQ(GetWindowLong(child, 4), 0) << "a long past the extra bytes is refused";
    EXPECT_EQ(GetWindowWord(child, -100), 0);

    EXPECT_EQ(GetWindowWord(child, GWW_ID), 42);
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    EXPECT_EQ(GetWindowWord(child, GWW_HWNDPARENT), main);
    EXPECT_EQ(GetWindowWord(popup, GWW_HWNDPARENT), main) << "a popup's owner";
    EXPECT_EQ(GetWindowWord(main, GWW_HWNDPARENT), 0);
    EXPECT_EQ(GetWindowWord(child, GWW_HINSTANCE), instance);
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_CHILD);
    // main already owns popup, so taking popup as its owner is refused and the field stays 0.
    EXPECT_EQ(SetWindowWord(main, GWW_HWNDPARENT, popup), 0);
    EXPECT_EQ(GetWindowWord(main, GWW_HWNDPARENT), 0) << "no ring of owners";

    LONG_PTR style = GetWindowLong(main, GWL_STYLE);
    SetWindowLong(main, GWL_STYLE, style | WS_VSCROLL);
    // Changing the style bits does not recompute the client area; SWP_FRAMECHANGED does, and makes
    // room for the scroll bar.
    SetWindowPos(main, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(clientRect(main).right, 200 - 2 * GetSystemMetrics(SM_CXBORDER) - GetSystemMetrics(SM_CXVSCROLL));
}

namespace {

// The procedure that subclassProc replaced. It must be set before the window gets its next
// message, since subclassProc passes on everything but WM_USER to it.
WNDPROC previousProc = nullptr;
int subclassCalls = 0;

LRESULT subclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    ++subclassCalls;
    if (msg == WM_USER)
        return 99;
    // A value read through GWL_WNDPROC need not be a directly callable pointer, so the call goes
    // through CallWindowProc.
    return CallWindowProc(previousProc, hwnd, msg, wParam, lParam);
}

} // namespace

TEST_F(Windows, SubclassingThroughWindowLongKeepsTheClassProcedure)
{
    HWND hwnd = makeWindow(RECT{0, 0, 50, 50});
    subclassCalls = 0;
    auto fn = reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(subclassProc));
    auto thunk = reinterpret_cast<LONG_PTR>(MakeProcInstance(fn, instance));
    previousProc = reinterpret_cast<WNDPROC>(SetWindowLong(hwnd, GWL_WNDPROC, thunk));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(previousProc), GetClassLong(hwnd, GCL_WNDPROC));
    EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), thunk);

    log.clear();
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 99);
    // subclassProc answered WM_USER itself, so the logging class procedure did not see it.
    EXPECT_TRUE(logged({WM_USER}, hwnd).empty());
    EXPECT_TRUE(SetWindowText(hwnd, "through"));
    EXPECT_EQ(logged({WM_SETTEXT}, hwnd).size(), 1u) << "passed on to the class procedure";
    EXPECT_EQ(GetWindowTextLength(hwnd), 7);
    // One call each for WM_USER, SetWindowText and GetWindowTextLength.
    EXPECT_EQ(subclassCalls, 3);

    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
    FreeProcInstance(fn);
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 0);
}

TEST_F(Windows, PropertiesIgnoreCaseAndGoWithTheWindow)
{
    HWND hwnd = makeWindow(RECT{0, 0, 50, 50});
    EXPECT_TRUE(SetProp(hwnd, "PS", 0x1234));
    EXPECT_EQ(GetProp(hwnd, "ps"), 0x1234);
    // A name that differs in case alone overwrites the value instead of adding a second property.
    EXPECT_TRUE(SetProp(hwnd, "Ps", 0x4321));
    EXPECT_EQ(GetProp(hwnd, "PS"), 0x4321);
    EXPECT_EQ(GetProp(hwnd, "other"), 0);
    EXPECT_EQ(RemoveProp(hwnd, "pS"), 0x4321);
    EXPECT_EQ(GetProp(hwnd, "PS"), 0);
    EXPECT_EQ(RemoveProp(hwnd, "PS"), 0);
    EXPECT_TRUE(SetProp(hwnd, "PS", 1));
    DestroyWindow(hwnd);
    EXPECT_EQ(GetProp(hwnd, "PS"), 0);
}

TEST_F(Windows, WindowTextsAreCutToTheBuffer)
{
    HWND hwnd = makeWindow(RECT{0, 0, 50, 50});
    SetWindowText(hwnd, "Morvanex Demo");
    char small[6];
    // Six bytes hold five characters and the null.
    EXPECT_EQ(GetWindowText(hwnd, small, sizeof small), 5);
    EXPECT_STREQ(small, "Morva");
    EXPECT_EQ(GetWindowText(hwnd, small, 0), 0);
    SetWindowText(hwnd, nullptr);
    EXPECT_EQ(GetWindowTextLength(hwnd), 0);
}

TEST_F(Windows, StaleAndWrongKindHandlesAreRefused)
{
    HWND dead = makeWindow(RECT{0, 0, 50, 50});
    DestroyWindow(dead);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // A destroyed window, a live handle of another kind, null, and a number that belongs to no
    // window.
    for (HWND bad : {dead, static_cast<HWND>(brush), static_cast<HWND>(0), static_cast<HWND>(0xFFFF)}) {
        SCOPED_TRACE(bad);
        // Starts out non-zero so that the check below proves GetWindowRect cleared it.
        RECT r{1, 2, 3, 4};
        GetWindowRect(bad, &r);
        EXPECT_TRUE(r == RECT{});
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_FALSE(DestroyWindow(bad));
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        EXPECT_FALSE(SetWindowPos(bad, 0, 0, 0, 10, 10, 0));
        EXPECT_FALSE(SetProp(bad, "x", 1));
        EXPECT_EQ(GetWindowLong(bad, GWL_STYLE), 0);
        EXPECT_EQ(SetWindowLong(bad, GWL_WNDPROC, 0), 0);
        EXPECT_EQ(GetParent(bad), 0);
        EXPECT_EQ(GetWindow(bad, GW_CHILD), 0);
        EXPECT_EQ(GetWindowDC(bad), 0);
        EXPECT_EQ(GetClassName(bad, nullptr, 0), 0);
    }
    EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
    // Deleted after the loop, so that the brush was a valid handle of the wrong kind during the
    // checks.
    DeleteObject(brush);
}

TEST_F(Windows, NumbersInPlaceOfTextsAreNeverRead)
{
    // MAKEINTRESOURCE puts a small number where a pointer is expected; following it as text would
    // read an invalid address. As a class name it stands for an atom.
    WNDCLASS wc = plainClass(MAKEINTRESOURCE(0x8001));
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow(MAKEINTRESOURCE(0x8001), MAKEINTRESOURCE(3), WS_POPUP, 0, 0, 10, 10, 0, 0, instance, nullptr);
    ASSERT_NE(hwnd, 0);
    // A number as title gives an empty text.
    EXPECT_EQ(GetWindowTextLength(hwnd), 0);
    EXPECT_FALSE(SetWindowText(hwnd, MAKEINTRESOURCE(5)));
    EXPECT_EQ(GetWindowText(hwnd, const_cast<LPSTR>(MAKEINTRESOURCE(5)), 10), 0);
    // A number as title matches nothing, whereas null below means any title.
    EXPECT_EQ(FindWindow(MAKEINTRESOURCE(0x8001), MAKEINTRESOURCE(7)), 0);
    EXPECT_EQ(FindWindow(MAKEINTRESOURCE(0x8001), nullptr), hwnd);
    EXPECT_TRUE(SetProp(hwnd, MAKEINTRESOURCE(9), 0x99));
    EXPECT_EQ(GetProp(hwnd, MAKEINTRESOURCE(9)), 0x99);
}

TEST_F(Windows, ImpossibleSizesAreRefusedOrMadeEmpty)
{
    WNDCLASS wc = plainClass("Huge");
    wc.cbWndExtra = 0x40000000;
    EXPECT_EQ(RegisterClass(&wc), 0);
    wc.cbWndExtra = -4;
    EXPECT_EQ(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindow(kPlainClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, -50, -50, 0, 0, instance, nullptr);
    ASSERT_NE(hwnd, 0);
    // Negative sizes count as 0, so both corners sit at 10, 10.
    EXPECT_EQ(windowRect(hwnd), (RECT{10, 10, 10, 10}));
    EXPECT_EQ(clientRect(hwnd), (RECT{0, 0, 0, 0}));
    pumpMessages();
}

TEST_F(Windows, PositionsAndSizesAreHeldToSixteenBits)
{
    HWND hwnd = makeWindow(RECT{10, 10, 110, 110}, WS_OVERLAPPEDWINDOW);
    HWND child = CreateWindow(kPlainClass, "", WS_CHILD | WS_VISIBLE, INT_MAX, INT_MIN, INT_MAX, INT_MAX, hwnd, 0,
                              instance, nullptr);
    ASSERT_NE(child, 0);
    EXPECT_EQ(windowRect(child).left - clientOrigin(hwnd).x, 32767);
    EXPECT_EQ(windowRect(child).top - clientOrigin(hwnd).y, -32768);
    log.clear();
    SetWindowPos(hwnd, 0, INT_MAX - 5, INT_MIN, INT_MAX, INT_MAX, SWP_NOZORDER);
    // The position is clamped to 32767, -32768 and both sizes to 32767, so right is 32767 + 32767
    // = 65534 and bottom is -32768 + 32767 = -1.
    EXPECT_EQ(windowRect(hwnd), (RECT{32767, -32768, 65534, -1}));
    auto sizes = logged({WM_SIZE}, hwnd);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lParam), clientRect(hwnd).right);
    // Holding sizes to 32767 lets them fit into a word of WM_SIZE without being cut or turning
    // negative.
    EXPECT_LT(LOWORD(sizes[0].lParam), 32768);
    MoveWindow(hwnd, -100000, 100000, 100000, -5, TRUE);
    // -100000 becomes -32768 and the width 32767, so right is -1; the height of -5 becomes 0, so
    // bottom equals top.
    EXPECT_EQ(windowRect(hwnd), (RECT{-32768, 32767, -1, 32767}));
    pumpMessages();
}

TEST_F(Windows, AWindowMayDestroyItselfWhileItIsBeingMadeOrShown)
{
    // Each round destroys the window from inside another message of its creation. CreateWindow
    // must notice that and return 0 instead of a dead handle.
    for (UINT fatal : {WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_GETMINMAXINFO, WM_NCCALCSIZE}) {
        SCOPED_TRACE(fatal);
        reaction = [fatal](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
            if (msg == fatal)
                DestroyWindow(hwnd);
            return 0;
        };
        HWND hwnd = CreateWindow(kPlainClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE, 0, 0, 100, 100, 0,
                                 0, instance, nullptr);
        EXPECT_EQ(hwnd, 0);
        // Whatever is still queued for the destroyed window has to be handled without trouble too.
        pumpMessages();
    }
}
