// Painting: the update area, WM_PAINT through the queue, erasing, BeginPaint's clip, and the
// clipping of drawing by siblings, children and windows above.
#include "window_test.h"

#include <functional>

namespace {

// Checks how an invalidated area turns into WM_PAINT, and which screen pixels a drawing call may
// reach. The reaction set in SetUp answers WM_PAINT, records it in paints and fills the window if
// paintColor lists it; tests then compare the recorded areas, in client coordinates, and pixels,
// in screen coordinates. Creating a window causes paints too, so tests that count later ones clear
// paints first. An invalidation paints nothing until pumpMessages or UpdateWindow delivers it.
// White is the plain class's erased background, so a pixel still white was not drawn on.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class Painting : public WindowTest {
protected:
    // Every WM_PAINT handled with BeginPaint: its area, and a fill of the whole client area
    // in the window's paint colour (the DC's clip keeps it inside the update area).
    struct Paint {
        HWND hwnd;
        RECT area;
        bool erase;
    };
    std::vector<Paint> paints;
    // A window without an entry is recorded but not filled. Tests add the entry once the window
    // stands, so its colour can come only from a later paint.
    std::map<HWND, COLORREF> paintColor;

    void SetUp() override
    {
        WindowTest::SetUp();
        reaction = [this](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
            if (msg != WM_PAINT)
                return 0;
            PAINTSTRUCT ps;
            // BeginPaint validates the update area, has the background erased if asked for, and
            // sets the clip. Without it the area would stay pending and WM_PAINT would keep
            // coming.
            HDC dc = BeginPaint(hwnd, &ps);
            paints.push_back(Paint{hwnd, ps.rcPaint, ps.fErase != 0});
            if (auto it = paintColor.find(hwnd); it != paintColor.end()) {
                HBRUSH brush = CreateSolidBrush(it->second);
                RECT all = clientRect(hwnd);
                FillRect(dc, &all, brush);
                DeleteObject(brush);
            }
            EndPaint(hwnd, &ps);
            return 1;
        };
    }

    std::vector<Paint> paintsOf(HWND hwnd) const
    {
        std::vector<Paint> out;
        for (const Paint& p : paints)
            if (p.hwnd == hwnd)
                out.push_back(p);
        return out;
    }
};

} // namespace

TEST_F(Painting, ANewWindowIsErasedAndPaintedOnceThroughTheQueue)
{
    HWND hwnd = CreateWindow(kPlainClass, "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 50, 0, 0, instance, nullptr);
    EXPECT_TRUE(paints.empty()) << "WM_PAINT waits in the queue";
    pumpMessages();
    ASSERT_EQ(paintsOf(hwnd).size(), 1u);
    // The area is in client coordinates: the window stands at 10, 10 on the screen, yet it starts
    // at 0, 0.
    EXPECT_EQ(paints[0].area, (RECT{0, 0, 100, 50}));
    auto kinds = kindsOf(logged({WM_ERASEBKGND, WM_PAINT}, hwnd));
    EXPECT_EQ(kinds, (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND})) << "BeginPaint erases";
    EXPECT_EQ(Win16ScreenPixel(50, 30), kWhite) << "the class brush COLOR_WINDOW + 1";
    pumpMessages();
    EXPECT_EQ(paintsOf(hwnd).size(), 1u) << "BeginPaint validated the window";
}

TEST_F(Painting, InvalidationsGatherIntoOneBoundingBox)
{
    HWND hwnd = makeWindow(RECT{0, 0, 200, 100});
    paints.clear();
    log.clear();
    RECT a{10, 10, 20, 20}, b{50, 30, 60, 90};
    InvalidateRect(hwnd, &a, FALSE);
    InvalidateRect(hwnd, &b, FALSE);
    RECT pending;
    EXPECT_TRUE(GetUpdateRect(hwnd, &pending, FALSE));
    // Left and top come from a, right and bottom from b, so the box also takes in pixels that
    // neither rectangle named.
    EXPECT_EQ(pending, (RECT{10, 10, 60, 90}));
    pumpMessages();
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].area, (RECT{10, 10, 60, 90}));
    EXPECT_TRUE(logged({WM_ERASEBKGND}, hwnd).empty()) << "no erase was asked for";

    RECT outside{500, 500, 600, 600};
    // Clipped to the 200 by 100 client area this rectangle is empty, and the pump above has used
    // up the earlier box, so nothing is pending.
    InvalidateRect(hwnd, &outside, TRUE);
    EXPECT_FALSE(GetUpdateRect(hwnd, &pending, FALSE)) << "nothing outside the client area";
}

TEST_F(Painting, ValidateRectAndUpdateWindow)
{
    HWND hwnd = makeWindow(RECT{0, 0, 200, 100});
    paints.clear();
    RECT part{0, 0, 20, 20};
    InvalidateRect(hwnd, &part, TRUE);
    // Taking 10 by 10 out of the corner of 20 by 20 leaves an L whose bounding box is still 20 by
    // 20. The null rectangle below validates the whole client area and so clears it.
    RECT half{0, 0, 10, 10};
    ValidateRect(hwnd, &half);
    EXPECT_TRUE(GetUpdateRect(hwnd, nullptr, FALSE)) << "a partial validation keeps the box";
    ValidateRect(hwnd, nullptr);
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));

    UpdateWindow(hwnd);
    EXPECT_TRUE(paints.empty()) << "nothing pending, nothing sent";
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    ASSERT_EQ(paints.size(), 1u) << "sent at once, not queued";
    EXPECT_EQ(paints[0].area, (RECT{0, 0, 200, 100}));
}

TEST_F(Painting, WmPaintComesAfterPostedMessages)
{
    HWND hwnd = makeWindow(RECT{0, 0, 200, 100});
    log.clear();
    // The area is invalidated before the message is posted, yet WM_PAINT arrives second: it is
    // made only when no posted message is left.
    InvalidateRect(hwnd, nullptr, FALSE);
    PostMessage(hwnd, WM_USER, 0, 0);
    pumpMessages();
    EXPECT_EQ(kindsOf(logged({WM_USER, WM_PAINT}, hwnd)), (std::vector<UINT>{WM_USER, WM_PAINT}));
}

TEST_F(Painting, BeginPaintClipsToTheUpdateArea)
{
    HWND hwnd = makeWindow(RECT{0, 0, 200, 100});
    paintColor[hwnd] = kRed;
    RECT part{20, 20, 40, 40};
    InvalidateRect(hwnd, &part, FALSE);
    pumpMessages();
    // The handler fills the whole client area, so only the clip can keep the other two points
    // white; both lie outside 20 to 40.
    EXPECT_EQ(Win16ScreenPixel(30, 30), kRed);
    EXPECT_EQ(Win16ScreenPixel(50, 30), kWhite);
    EXPECT_EQ(Win16ScreenPixel(10, 10), kWhite);
}

TEST_F(Painting, TheClassBrushErasesByHandleOrSystemColour)
{
    HBRUSH blue = CreateSolidBrush(kBlue);
    WNDCLASS wc = plainClass("Blue");
    wc.hbrBackground = blue;
    ASSERT_NE(RegisterClass(&wc), 0);
    // A class may name a system colour instead of a brush handle, as the colour's index plus one.
    // The one keeps index 0 apart from a null brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "Face";
    ASSERT_NE(RegisterClass(&wc), 0);
    CreateWindow("Blue", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0, instance, nullptr);
    CreateWindow("Face", "", WS_POPUP | WS_VISIBLE, 100, 0, 50, 50, 0, 0, instance, nullptr);
    pumpMessages();
    EXPECT_EQ(Win16ScreenPixel(25, 25), kBlue);
    EXPECT_EQ(Win16ScreenPixel(125, 25), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Painting, TopLevelWindowsClipWhatLiesBelow)
{
    HWND lower = makeWindow(RECT{0, 0, 200, 200});
    HWND upper = makeWindow(RECT{100, 100, 300, 300});
    fillClient(lower, kRed);
    EXPECT_EQ(Win16ScreenPixel(50, 50), kRed);
    EXPECT_EQ(Win16ScreenPixel(150, 150), kWhite) << "the window above is left alone";
    EXPECT_NE(upper, 0);
}

TEST_F(Painting, SiblingsClipEachOtherOnlyWhenTheyAskForIt)
{
    struct Case {
        DWORD style;
        COLORREF overlap;
    };
    for (const Case& c : {Case{WS_CLIPSIBLINGS, kWhite}, Case{0, kRed}}) {
        SCOPED_TRACE(c.style);
        HWND parent = makeWindow(RECT{0, 0, 300, 300});
        // Among children the one created first lies above, the reverse of the top-level windows
        // here. The two overlap from 50 to 100, so 75, 75 tells whether upper cut lower's drawing:
        // white with WS_CLIPSIBLINGS, red without.
        HWND upper = makeWindow(RECT{50, 50, 150, 150}, WS_CHILD | c.style, parent);
        HWND lower = makeWindow(RECT{0, 0, 100, 100}, WS_CHILD | c.style, parent);
        fillClient(lower, kRed);
        EXPECT_EQ(Win16ScreenPixel(25, 25), kRed);
        EXPECT_EQ(Win16ScreenPixel(75, 75), c.overlap);
        EXPECT_NE(upper, 0);
        DestroyWindow(parent);
    }
}

TEST_F(Painting, ParentsDrawOverChildrenUnlessTheyClipThem)
{
    struct Case {
        DWORD style;
        COLORREF child;
    };
    for (const Case& c : {Case{WS_CLIPCHILDREN, kWhite}, Case{0, kRed}}) {
        SCOPED_TRACE(c.style);
        HWND parent = makeWindow(RECT{0, 0, 300, 300}, WS_POPUP | c.style);
        makeWindow(RECT{10, 10, 60, 60}, WS_CHILD, parent);
        // The fill goes through the parent alone. The child spans 10 to 60, so 30, 30 stays white
        // only if WS_CLIPCHILDREN cuts the child out.
        fillClient(parent, kRed);
        EXPECT_EQ(Win16ScreenPixel(5, 5), kRed);
        EXPECT_EQ(Win16ScreenPixel(30, 30), c.child);
        DestroyWindow(parent);
    }
}

TEST_F(Painting, ChildrenAreClippedToTheirParent)
{
    HWND parent = makeWindow(RECT{0, 0, 100, 100});
    HWND child = makeWindow(RECT{50, 50, 150, 150}, WS_CHILD, parent);
    // The child reaches to 150 but the parent ends at 100, so without the parent's clip this fill
    // would turn 120, 120 red.
    fillClient(child, kRed);
    EXPECT_EQ(Win16ScreenPixel(75, 75), kRed);
    EXPECT_EQ(Win16ScreenPixel(120, 120), kDesktopColor);
}

TEST_F(Painting, MovingAWindowRepaintsWhatItUncovers)
{
    HWND lower = makeWindow(RECT{0, 0, 300, 300});
    HWND upper = makeWindow(RECT{100, 100, 200, 200});
    paintColor[lower] = kRed;
    paints.clear();
    // This moves upper clear of lower and uncovers 100 to 200 both ways. Lower stands at 0, 0, so
    // its client and screen coordinates agree.
    MoveWindow(upper, 400, 400, 100, 100, TRUE);
    pumpMessages();
    auto lowerPaints = paintsOf(lower);
    ASSERT_EQ(lowerPaints.size(), 1u);
    EXPECT_EQ(lowerPaints[0].area, (RECT{100, 100, 200, 200}));
    EXPECT_EQ(Win16ScreenPixel(150, 150), kRed);
    EXPECT_EQ(Win16ScreenPixel(450, 450), kWhite) << "the moved window is painted where it is now";
    // No pump follows: the desktop must have its pixels back by the time ShowWindow returns.
    ShowWindow(upper, SW_HIDE);
    EXPECT_EQ(Win16ScreenPixel(450, 450), kDesktopColor);
}

TEST_F(Painting, HiddenWindowsGetNoPaint)
{
    HWND hwnd = CreateWindow(kPlainClass, "", WS_POPUP, 0, 0, 100, 100, 0, 0, instance, nullptr);
    InvalidateRect(hwnd, nullptr, TRUE);
    pumpMessages();
    EXPECT_TRUE(paintsOf(hwnd).empty());
    HDC dc = GetDC(hwnd);
    ASSERT_NE(dc, 0);
    HBRUSH brush = CreateSolidBrush(kRed);
    RECT r{0, 0, 100, 100};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
    EXPECT_EQ(Win16ScreenPixel(50, 50), kDesktopColor) << "a hidden window's DC draws nothing";
}

TEST_F(Painting, AParentThatDrawsOverItsChildrenHasThemPaintedAfterIt)
{
    struct Case {
        DWORD style;
        bool childPainted;
    };
    // Without WS_CLIPCHILDREN the parent's erase goes over the child, which must then be painted
    // again, and after the parent, or it would stay covered. With the style the child is left
    // untouched and needs no paint.
    for (const Case& c : {Case{0, true}, Case{WS_CLIPCHILDREN, false}}) {
        SCOPED_TRACE(c.style);
        HWND parent = makeWindow(RECT{0, 0, 300, 300}, WS_POPUP | c.style);
        HWND child = makeWindow(RECT{10, 10, 60, 60}, WS_CHILD, parent);
        HWND away = makeWindow(RECT{200, 200, 250, 250}, WS_CHILD, parent);
        paints.clear();
        RECT part{0, 0, 100, 100};
        InvalidateRect(parent, &part, TRUE);
        pumpMessages();
        ASSERT_FALSE(paints.empty());
        EXPECT_EQ(paints[0].hwnd, parent);
        EXPECT_EQ(paintsOf(child).size(), c.childPainted ? 1u : 0u);
        EXPECT_TRUE(paintsOf(away).empty()) << "a child outside the area is left alone";
        DestroyWindow(parent);
    }
}

TEST_F(Painting, RaisingTheTopWindowAgainPaintsNothing)
{
    HWND lower = makeWindow(RECT{0, 0, 200, 200});
    HWND upper = makeWindow(RECT{100, 100, 300, 300});
    paints.clear();
    BringWindowToTop(upper);
    pumpMessages();
    EXPECT_TRUE(paints.empty());
    // Unlike the call above, this changes the order: lower's corner from 100 to 200 comes out from
    // under upper.
    BringWindowToTop(lower);
    pumpMessages();
    ASSERT_FALSE(paintsOf(lower).empty()) << "the part it covered before shows now";
}

TEST_F(Painting, AWindowMayDestroyItsParentWhileItsFrameIsRepainted)
{
    HWND parent = makeWindow(RECT{0, 0, 300, 300});
    HWND child = makeWindow(RECT{10, 10, 110, 110}, WS_CHILD | WS_BORDER, parent);
    HWND sibling = makeWindow(RECT{150, 10, 250, 110}, WS_CHILD | WS_BORDER, parent);
    // Covers both children, so hiding it exposes them together. The frame message to child then
    // destroys the parent and everything in it, and the repaint under way must cope with windows
    // that no longer exist.
    HWND cover = makeWindow(RECT{0, 0, 280, 200});
    // Copied before reaction is replaced, so the new handler can pass messages on to the recording
    // one; calling reaction itself there would recurse without end.
    auto paint = reaction;
    reaction = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (hwnd == child && msg == WM_NCPAINT)
            DestroyWindow(parent);
        return paint(hwnd, msg, wParam, lParam);
    };
    ShowWindow(cover, SW_HIDE);
    pumpMessages();
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(sibling));
}

TEST_F(Painting, AWindowMayDestroyItselfWhileItsBackgroundIsErased)
{
    // Covers a window that opens normally and one that starts minimized. Either may be gone before
    // the pump, so afterwards hwnd is only asked about with IsWindow.
    for (DWORD state : {DWORD{0}, DWORD{WS_MINIMIZE}}) {
        SCOPED_TRACE(state);
        reaction = [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
            if (msg == WM_ERASEBKGND)
                DestroyWindow(hwnd);
            return 0;
        };
        HWND hwnd = CreateWindow(kPlainClass, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE | state, 10, 10, 100, 100, 0, 0,
                                 instance, nullptr);
        pumpMessages();
        EXPECT_FALSE(IsWindow(hwnd));
    }
}

TEST_F(Painting, ADCHeldPastItsWindowDrawsNothing)
{
    HWND gone = makeWindow(RECT{0, 0, 200, 200});
    HDC held = GetDC(gone);
    DestroyWindow(gone);
    // The new window takes the very place of the destroyed one, so if the held DC still drew
    // there, 50, 50 would turn black.
    HWND now = makeWindow(RECT{0, 0, 200, 200});
    fillClient(now, kBlue);
    const RECT all{0, 0, 200, 200};
    FillRect(held, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Win16ScreenPixel(50, 50), kBlue);
    EXPECT_EQ(ReleaseDC(gone, held), 1);
}

// A list box that gets its lines, and with them a new scroll range, before its parent has painted
// for the first time: the parent, which does not clip it, paints over it, and the list box must
// paint again afterwards, frame and all.
TEST_F(Painting, AChildFrameRedrawnBeforeItsParentPaintsIsOnTheScreenAfterIt)
{
    constexpr WORD kList = 1011;
    constexpr DWORD kListStyle = WS_TABSTOP | WS_VSCROLL | WS_BORDER;
    // Neither this maker nor the dialog one sets WS_CLIPCHILDREN or pumps messages, so the lines
    // go in while the parent's first paint is still waiting.
    auto plainParent = [this] {
        HWND parent = CreateWindow(kPlainClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, 0, 0, instance, nullptr);
        CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | kListStyle, 20, 20, 150, 100, parent, kList, instance,
                     nullptr);
        return parent;
    };
    auto dialog = [this] {
        const DLGITEMDESC items[] = {{"ListBox", "", kList, kListStyle, 4, 4, 100, 60}};
        const DLGDESC desc{"Lines", WS_POPUP | WS_CAPTION | WS_VISIBLE, "helv", -8, FW_NORMAL, 0, 0, 200, 100, 0,
                           items, 1};
        return CreateDialogIndirect(instance, &desc, 0, nullptr);
    };
    struct Case {
        const char* name;
        std::function<HWND()> make;
    };
    for (const Case& c : {Case{"plain parent", plainParent}, Case{"dialog", dialog}}) {
        SCOPED_TRACE(c.name);
        HWND parent = c.make();
        HWND list = GetDlgItem(parent, kList);
        ASSERT_NE(list, 0);
        for (int i = 0; i < 30; ++i)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("line"));
        pumpMessages();
        const RECT r = windowRect(list);
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        const COLORREF border = GetSysColor(COLOR_WINDOWFRAME);
        EXPECT_EQ(Win16ScreenPixel(r.left, midY), border) << "left";
        // Rectangles exclude their right and bottom edges, so the frame's last column is right - 1
        // and its last row bottom - 1.
        EXPECT_EQ(Win16ScreenPixel(r.right - 1, midY), border) << "right";
        EXPECT_EQ(Win16ScreenPixel(midX, r.top), border) << "top";
        EXPECT_EQ(Win16ScreenPixel(midX, r.bottom - 1), border) << "bottom";
        DestroyWindow(parent);
        pumpMessages();
    }
}
