// The status window's painting, read back from the screen: grey background, part borders,
// texts clipped to their parts, simple mode, and texts set while the window is hidden.
#include "test_statusbar_fixture.h"

#include <array>
#include <climits>

namespace {

// Compares the painted status bar with system colours, pixel by pixel. StatusPaintTest starts each
// test with three parts: a sunken "Hello" ending at 120, an empty raised part ending at 240 and an
// empty borderless one. A test then changes texts, parts or styles, pumps the queue so the paints
// reach the screen, and counts pixels inside the borders that differ from the face colour. The
// marker red is laid over parts to show later whether they were redrawn.
constexpr COLORREF kMarker = RGB(255, 0, 0);

class StatusPaintTest : public ControlHostTest {
protected:
    void SetUp() override
    {
        ControlHostTest::SetUp();
        if (HasFatalFailure())
            return;
        bar = createBar();
        // An edge of -1 stretches the last part to the right side of the window.
        const std::array<int, 3> edges{120, 240, -1};
        setParts(bar, edges.data(), 3);
        setText(bar, 0, "Hello");
        setText(bar, SBT_POPOUT | 1, "");
        setText(bar, SBT_NOBORDERS | 2, "");
        pumpMessages();
    }

    void mark(const RECT& r)
    {
        // Drawing straight into the client area invalidates nothing, so the red stays until the
        // bar repaints that part itself.
        HDC hdc = GetDC(bar);
        HBRUSH brush = CreateSolidBrush(kMarker);
        FillRect(hdc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(bar, hdc);
    }

    int textPixels(int part) { return countOtherPixels(bar, inside(partRect(bar, part)), face()); }

    HWND bar = 0;
};

TEST_F(StatusPaintTest, BackgroundIsButtonFaceGrey)
{
    RECT client;
    GetClientRect(bar, &client);
    const RECT part0 = partRect(bar, 0);
    EXPECT_EQ(countOtherPixels(bar, RECT{0, 0, client.right, part0.top}, face()), 0);
    EXPECT_EQ(countOtherPixels(bar, RECT{part0.right, part0.top, partRect(bar, 1).left, client.bottom}, face()), 0);
}

TEST_F(StatusPaintTest, BordersShowTheirTypes)
{
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const struct {
        int part;
        COLORREF topLeft;
        COLORREF bottomRight;
    } cases[] = {{0, shadow, light}, {1, light, shadow}, {2, face(), face()}};
    for (const auto& c : cases) {
        const RECT r = partRect(bar, c.part);
        // Midpoints keep clear of the corners, where the two border colours meet.
        const int midX = (r.left + r.right) / 2;
        const int midY = (r.top + r.bottom) / 2;
        EXPECT_EQ(pixel(bar, r.left, midY), c.topLeft) << c.part;
        EXPECT_EQ(pixel(bar, midX, r.top), c.topLeft) << c.part;
        EXPECT_EQ(pixel(bar, r.right - 1, midY), c.bottomRight) << c.part;
        EXPECT_EQ(pixel(bar, midX, r.bottom - 1), c.bottomRight) << c.part;
    }
}

TEST_F(StatusPaintTest, TextIsDrawnInsideItsPartOnly)
{
    EXPECT_GT(textPixels(0), 0);
    // 200 wide letters cannot fit in 120 pixels, so part 1 and the right border of part 0 show
    // whether the text is clipped.
    setText(bar, 0, std::string(200, 'W').c_str());
    pumpMessages();
    EXPECT_GT(textPixels(0), 0);
    EXPECT_EQ(textPixels(1), 0);
    const RECT r = partRect(bar, 0);
    EXPECT_EQ(pixel(bar, r.right - 1, (r.top + r.bottom) / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(StatusPaintTest, TextIsLeftAlignedAndVerticallyCentred)
{
    const RECT r = inside(partRect(bar, 0));
    // The limits start inverted so that the first text pixel sets each of them; bottom is
    // exclusive, hence y + 1.
    int left = r.right;
    int top = r.bottom;
    int bottom = r.top;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (pixel(bar, x, y) == face())
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    EXPECT_LT(left - r.left, 8);
    EXPECT_NEAR(top - r.top, r.bottom - bottom, 4);
}

TEST_F(StatusPaintTest, SettingATextRepaintsThatPartOnlyEvenWhenUnchanged)
{
    const RECT part0 = inside(partRect(bar, 0));
    const RECT part1 = inside(partRect(bar, 1));
    mark(part0);
    mark(part1);
    setText(bar, 0, "Hello");
    pumpMessages();
    const int area0 = (part0.right - part0.left) * (part0.bottom - part0.top);
    // No red pixel may be left in part 0, while part 1 below must still be red throughout.
    EXPECT_EQ(countOtherPixels(bar, part0, kMarker), area0);
    EXPECT_GT(textPixels(0), 0);
    EXPECT_EQ(countOtherPixels(bar, part1, kMarker), 0);
}

TEST_F(StatusPaintTest, TextSetWhileHiddenIsStoredButNotPainted)
{
    setText(bar, 1, "");
    pumpMessages();
    const LONG_PTR style = GetWindowLong(bar, GWL_STYLE);
    // Clearing the style bit directly, unlike ShowWindow, neither erases nor invalidates, so the
    // old picture stays on the screen.
    SetWindowLong(bar, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VISIBLE));
    setText(bar, SBT_POPOUT | 1, "Hidden");
    SetWindowLong(bar, GWL_STYLE, style);
    pumpMessages();
    EXPECT_EQ(partText(bar, 1), "Hidden");
    EXPECT_EQ(textPixels(1), 0);
    InvalidateRect(bar, nullptr, TRUE);
    pumpMessages();
    EXPECT_GT(textPixels(1), 0);
}

TEST_F(StatusPaintTest, SimpleModePaintsItsOneTextAcrossTheWindow)
{
    setText(bar, SB_SIMPLEID, std::string(60, 'M').c_str());
    SendMessage(bar, SB_SIMPLE, TRUE, 0);
    pumpMessages();
    const RECT whole = inside(partRect(bar, SB_SIMPLEID));
    EXPECT_GT(countOtherPixels(bar, RECT{whole.left, whole.top, 120, whole.bottom}, face()), 0);
    // This range lies within part 1 of the normal layout, so text found here has run past the edge
    // at 120.
    EXPECT_GT(countOtherPixels(bar, RECT{140, whole.top, 230, whole.bottom}, face()), 0);
    EXPECT_NE(pixel(bar, 122, (whole.top + whole.bottom) / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    SendMessage(bar, SB_SIMPLE, FALSE, 0);
    pumpMessages();
    EXPECT_EQ(textPixels(1), 0);
    EXPECT_GT(textPixels(0), 0);
}

TEST_F(StatusPaintTest, EdgesFarOutsideTheWindowPaintWithinIt)
{
    // The edges are unsorted, and INT_MAX - INT_MIN does not fit in an int, so widths must not be
    // computed from them unclamped.
    const std::array<int, 4> edges{INT_MIN, INT_MAX, 60, -1};
    ASSERT_TRUE(setParts(bar, edges.data(), 4));
    for (WPARAM part = 0; part < 4; ++part)
        setText(bar, SBT_POPOUT | part, "Far");
    pumpMessages();
    std::array<int, 4> got{};
    SendMessage(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(got.data()));
    // The edges come back exactly as set; limits apply to the part rectangles and the painting.
    EXPECT_EQ(got, edges);
    RECT client;
    GetClientRect(bar, &client);
    for (int part = 0; part < 4; ++part) {
        const RECT r = partRect(bar, part);
        EXPECT_LE(r.left, r.right) << part;
    }
    EXPECT_EQ(partRect(bar, 3).right, client.right);
    EXPECT_EQ(countOtherPixels(bar, RECT{0, 0, client.right, partRect(bar, 0).top}, face()), 0);
}

} // namespace
