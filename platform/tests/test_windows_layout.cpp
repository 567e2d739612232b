// The window tree and its geometry: Z order, GetWindow walks, coordinates, points to windows,
// showing, maximising and minimising.
#include "window_test.h"

using Layout = WindowTest;

// Builds small window trees and checks the Z order, coordinates and show states that result.
// Rectangles are given in screen coordinates for top-level windows and in the parent's client
// coordinates for children. Tests change a window through ShowWindow, SetWindowPos, MoveWindow or
// SetParent, then read back its place, its neighbours or its logged messages. Where one step's
// messages matter, the log is cleared first. Expected positions come from system metrics, so they
// follow the frame and caption sizes.
TEST_F(Layout, NewWindowsGoOnTopAndGetWindowWalksTheZOrder)
{
    HWND a = makeWindow(RECT{0, 0, 100, 100});
    HWND b = makeWindow(RECT{10, 10, 110, 110});
    HWND c = makeWindow(RECT{20, 20, 120, 120});
    // From top to bottom the order is c, b, a.
    EXPECT_EQ(GetWindow(a, GW_HWNDFIRST), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), 0);
    EXPECT_EQ(GetWindow(a, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDLAST), a);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), c);

    BringWindowToTop(a);
    EXPECT_EQ(GetWindow(c, GW_HWNDFIRST), a);
    // SWP_NOMOVE and SWP_NOSIZE make the zeros count for nothing, so the Z order alone changes.
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(c, GW_HWNDLAST), a);
    // The second argument is the window to be placed behind, which gives c, a, b.
    SetWindowPos(a, c, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
}

TEST_F(Layout, ChildrenHaveTheirOwnZOrderAndOwnersStayBelowTheirPopups)
{
    HWND main = makeWindow(RECT{0, 0, 300, 300}, WS_OVERLAPPEDWINDOW);
    HWND first = makeWindow(RECT{0, 0, 50, 50}, WS_CHILD, main);
    HWND second = makeWindow(RECT{0, 0, 50, 50}, WS_CHILD, main);
    // Children are in creation order, the first one on top (a dialog's tab order).
    EXPECT_EQ(GetWindow(main, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    ShowWindow(second, SW_SHOW);
    EXPECT_EQ(GetWindow(main, GW_CHILD), first) << "showing a child keeps its place";
    EXPECT_EQ(GetParent(first), main);
    EXPECT_TRUE(IsChild(main, first));
    EXPECT_FALSE(IsChild(first, main));

    HWND popup = makeWindow(RECT{50, 50, 100, 100}, WS_POPUP, main);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
    // GetParent gives the owner of a popup, but IsChild follows child windows alone and so denies
    // the relation.
    EXPECT_EQ(GetParent(popup), main);
    EXPECT_FALSE(IsChild(main, popup));
    BringWindowToTop(main);
    EXPECT_EQ(GetWindow(main, GW_HWNDFIRST), popup) << "an owned popup stays above its owner";
}

TEST_F(Layout, CoordinatesConvertThroughFramesAndParents)
{
    HWND main = makeWindow(RECT{100, 50, 500, 350}, WS_OVERLAPPEDWINDOW);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    POINT origin = clientOrigin(main);
    EXPECT_EQ(origin.x, 100 + frame);
    // The thick frame lies on all four sides and the caption below the top one, so the height
    // loses two frames and a caption.
    EXPECT_EQ(origin.y, 50 + frame + caption);
    EXPECT_EQ(clientRect(main), (RECT{0, 0, 400 - 2 * frame, 300 - 2 * frame - caption}));

    HWND child = makeWindow(RECT{10, 20, 110, 70}, WS_CHILD | WS_BORDER, main);
    HWND inner = makeWindow(RECT{5, 5, 25, 25}, WS_CHILD, child);
    EXPECT_EQ(windowRect(child), (RECT{origin.x + 10, origin.y + 20, origin.x + 110, origin.y + 70}));
    POINT p{3, 4};
    ClientToScreen(inner, &p);
    // Offset of child 10, its border 1, offset of inner 5, and the point's own 3.
    EXPECT_EQ(p.x, origin.x + 10 + 1 + 5 + 3);
    EXPECT_EQ(p.y, origin.y + 20 + 1 + 5 + 4);
    ScreenToClient(inner, &p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);

    log.clear();
    // The window already measured 400 by 300, so this moves it without sizing and WM_SIZE must not
    // come.
    MoveWindow(main, 0, 0, 400, 300, TRUE);
    EXPECT_EQ(windowRect(inner).left, frame + 10 + 1 + 5) << "children move with their parent";
    EXPECT_EQ(kindsOf(logged({WM_SIZE, WM_MOVE}, main)), (std::vector<UINT>{WM_MOVE})) << "the size stayed";
    log.clear();
    SetWindowPos(main, 0, 0, 0, 300, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(kindsOf(logged({WM_SIZE, WM_MOVE}, main)), (std::vector<UINT>{WM_SIZE})) << "the place stayed";
}

TEST_F(Layout, ChildWindowFromPointAndWindowFromPoint)
{
    HWND main = makeWindow(RECT{0, 0, 400, 300}, WS_POPUP);
    HWND shown = makeWindow(RECT{10, 10, 60, 60}, WS_CHILD, main);
    HWND hidden = CreateWindow(kPlainClass, "", WS_CHILD, 100, 10, 50, 50, main, 0, instance, nullptr);
    HWND nested = makeWindow(RECT{5, 5, 20, 20}, WS_CHILD, shown);
    struct Case {
        POINT pt;
        HWND expected;
    };
    // The first point also lies in nested, but the search stops at direct children. The second is
    // over the hidden child, which is passed over, and the last is outside main and gives 0.
    for (const Case& c : {Case{{20, 20}, shown}, Case{{120, 20}, main}, Case{{200, 200}, main}, Case{{500, 20}, 0}}) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        EXPECT_EQ(ChildWindowFromPoint(main, c.pt), c.expected);
    }
    EXPECT_NE(hidden, 0);
    // WindowFromPoint goes down to the innermost window; nested starts at 10 + 5 = 15 on the
    // screen.
    EXPECT_EQ(WindowFromPoint(POINT{18, 18}), nested);
    EXPECT_EQ(WindowFromPoint(POINT{120, 20}), main);
    EXPECT_EQ(WindowFromPoint(POINT{600, 500}), GetDesktopWindow());
}

TEST_F(Layout, HiddenAncestorsHideTheirChildren)
{
    HWND main = makeWindow(RECT{0, 0, 200, 200}, WS_POPUP);
    HWND child = makeWindow(RECT{0, 0, 50, 50}, WS_CHILD, main);
    EXPECT_TRUE(IsWindowVisible(child));
    // ShowWindow returns whether the window was visible before, hence true here and false for the
    // SW_SHOWNA below.
    EXPECT_TRUE(ShowWindow(main, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_FALSE(IsWindowVisible(child));
    // The child keeps its own visible bit, so it appears again with its parent.
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(ShowWindow(main, SW_SHOWNA));
    EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(Layout, MaximiseFillsTheScreenOrTheParentAndRestoreReturns)
{
    HWND main = makeWindow(RECT{50, 60, 350, 260}, WS_OVERLAPPEDWINDOW);
    log.clear();
    ShowWindow(main, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(main));
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // The frame hangs over each side of the screen, which leaves a client area exactly as wide as
    // the screen.
    EXPECT_EQ(windowRect(main), (RECT{-frame, -frame, sw + frame, sh + frame}));
    auto sizes = logged({WM_SIZE}, main);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().wParam, SIZE_MAXIMIZED);
    EXPECT_EQ(LOWORD(sizes.back().lParam), sw);

    HWND child = makeWindow(RECT{10, 10, 60, 60}, WS_CHILD | WS_CAPTION | WS_MAXIMIZEBOX, main);
    ShowWindow(child, SW_SHOWMAXIMIZED);
    RECT parentClient = clientRect(main);
    // A child is maximised into its parent's client area instead of the screen.
    EXPECT_EQ(clientRect(child).right, parentClient.right);

    ShowWindow(main, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(main));
    EXPECT_EQ(windowRect(main), (RECT{50, 60, 350, 260}));
    EXPECT_EQ(logged({WM_SIZE}, main).back().wParam, SIZE_RESTORED);
}

TEST_F(Layout, MinimiseMakesAnIconAtTheBottomAndRestoreReturns)
{
    HWND main = makeWindow(RECT{50, 60, 350, 260}, WS_OVERLAPPEDWINDOW);
    HWND other = makeWindow(RECT{50, 60, 350, 260}, WS_OVERLAPPEDWINDOW);
    ShowWindow(main, SW_MINIMIZE);
    ShowWindow(other, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(main));
    RECT icon = windowRect(main);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
    // The icon's top has to lie within two icon heights of the screen's bottom.
    EXPECT_GT(icon.top, GetSystemMetrics(SM_CYSCREEN) - 2 * GetSystemMetrics(SM_CYICON));
    EXPECT_GE(windowRect(other).left, icon.right) << "icons do not overlap";
    EXPECT_EQ(logged({WM_SIZE}, main).back().wParam, SIZE_MINIMIZED);

    // Going from minimised to maximised and back must not overwrite the normal rectangle, which
    // the second SW_RESTORE needs.
    ShowWindow(main, SW_SHOWMAXIMIZED);
    ShowWindow(main, SW_MINIMIZE);
    ShowWindow(main, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(main)) << "a maximised window comes back maximised";
    ShowWindow(main, SW_RESTORE);
    EXPECT_EQ(windowRect(main), (RECT{50, 60, 350, 260}));
}

TEST_F(Layout, SetParentMakesAPopupSitInTheParentsClientArea)
{
    HWND main = makeWindow(RECT{100, 100, 500, 400}, WS_OVERLAPPEDWINDOW);
    HWND bar = CreateWindow(kPlainClass, "", WS_POPUP | WS_BORDER, 0, 0, 200, 0, 0, 0, instance, nullptr);
    ShowWindow(bar, SW_SHOW);
    // SetParent returns the previous parent, which for a top-level window is the desktop.
    EXPECT_EQ(SetParent(bar, main), GetDesktopWindow());
    POINT origin = clientOrigin(main);
    // The position 0, 0 is kept, but now counts from main's client area.
    EXPECT_EQ(windowRect(bar).left, origin.x);
    EXPECT_EQ(windowRect(bar).top, origin.y);
    EXPECT_EQ(GetParent(bar), main);
    EXPECT_EQ(GetWindow(main, GW_CHILD), bar);
    EXPECT_EQ(SetParent(main, bar), 0) << "a window cannot become its own descendant's child";
}

TEST_F(Layout, WindowsAreFoundByClassTitleAndId)
{
    HWND main = CreateWindow(kPlainClass, "Main", WS_POPUP, 0, 0, 100, 100, 0, 0, instance, nullptr);
    // For a child window the menu argument carries the control id.
    HWND item = CreateWindow(kPlainClass, "old", WS_CHILD, 0, 0, 10, 10, main, static_cast<HMENU>(13), instance, nullptr);
    EXPECT_EQ(FindWindow("LOGWINDOW", nullptr), main);
    EXPECT_EQ(FindWindow(nullptr, "Main"), main);
    // Titles are compared with case, class names without.
    EXPECT_EQ(FindWindow(nullptr, "main"), 0);
    EXPECT_EQ(GetDlgItem(main, 13), item);
    EXPECT_EQ(GetDlgItem(main, 14), 0);
    EXPECT_TRUE(SetDlgItemText(main, 13, "new"));
    char text[8];
    EXPECT_EQ(GetDlgItemText(main, 13, text, sizeof text), 3u);
    EXPECT_STREQ(text, "new");
    EXPECT_EQ(SendDlgItemMessage(main, 13, WM_GETTEXTLENGTH, 0, 0), 3);
}

TEST_F(Layout, TheDesktopCoversTheScreenInItsColour)
{
    HWND desktop = GetDesktopWindow();
    ASSERT_TRUE(IsWindow(desktop));
    EXPECT_EQ(windowRect(desktop), (RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    EXPECT_EQ(Win16ScreenPixel(500, 400), kDesktopColor);
    // The window covers 450 to 550 by 350 to 450, so the tested point lies at its centre.
    HWND w = makeWindow(RECT{450, 350, 550, 450});
    EXPECT_NE(Win16ScreenPixel(500, 400), kDesktopColor);
    DestroyWindow(w);
    // Read without pumping messages in between, so the desktop must have been repainted by the
    // time DestroyWindow returns.
    EXPECT_EQ(Win16ScreenPixel(500, 400), kDesktopColor) << "the uncovered desktop is painted again";
}

TEST_F(Layout, RectangleHelpersExcludeTheRightAndBottomEdges)
{
    RECT a{0, 0, 10, 10}, b{5, 5, 20, 20}, far{30, 30, 40, 40}, out{1, 1, 1, 1};
    EXPECT_TRUE(PtInRect(&a, POINT{0, 0}));
    EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
    EXPECT_TRUE(IntersectRect(&out, &a, &b));
    EXPECT_EQ(out, (RECT{5, 5, 10, 10}));
    EXPECT_FALSE(IntersectRect(&out, &a, &far));
    // Without an overlap the result is set to zero instead of keeping its former value.
    EXPECT_EQ(out, (RECT{0, 0, 0, 0}));
    EXPECT_TRUE(IsRectEmpty(&out));
    EXPECT_TRUE(UnionRect(&out, &a, &far));
    // The union is the bounding box, gap included.
    EXPECT_EQ(out, (RECT{0, 0, 40, 40}));
    RECT empty{};
    // An empty rectangle is left out; counting its 0, 0 corner would give {0, 0, 20, 20}.
    EXPECT_TRUE(UnionRect(&out, &empty, &b));
    EXPECT_EQ(out, b);
    InflateRect(&out, 1, 2);
    OffsetRect(&out, -5, -5);
    // {5, 5, 20, 20} grows to {4, 3, 21, 22} and then shifts by -5 both ways.
    EXPECT_EQ(out, (RECT{-1, -2, 16, 17}));
    EXPECT_FALSE(IntersectRect(nullptr, &a, &b));
}

TEST_F(Layout, ClosingTheActiveWindowActivatesTheNextOne)
{
    HWND back = makeWindow(RECT{0, 0, 100, 100}, WS_OVERLAPPEDWINDOW);
    HWND front = makeWindow(RECT{50, 50, 150, 150}, WS_OVERLAPPEDWINDOW);
    HWND dialog = makeWindow(RECT{60, 60, 90, 90}, WS_POPUP | WS_CAPTION, front);
    ASSERT_EQ(GetActiveWindow(), dialog);
    // front takes its owned dialog along, so activation has to pass over both and land on back.
    DestroyWindow(front);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(GetActiveWindow(), back);
}
