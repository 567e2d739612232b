// The showcase program's windows: a snapshot of the desktop with its menu bar and the dialog
// that holds every control, and one with a popup menu open above the dialog.
#include "showcase_ui.h"
#include "test_menus_fixture.h"

#include <filesystem>
#include <string>

namespace {

// Puts the showcase's two windows on the layer's screen and judges the outcome by a PNG snapshot,
// by single screen pixels compared with system colours, and by walking the dialog's children.
// SetUp creates the windows, activates the main one and pumps the dialog before a test looks at
// anything. In the popup test the steps are queued with then() before the keys are injected, and
// their results are read after pumpDialog returns.
class ShowcaseTest : public ModalTest {
protected:
    void SetUp() override
    {
        ModalTest::SetUp();
        showcase = createShowcase(instance);
        ASSERT_NE(showcase.main, 0);
        ASSERT_NE(showcase.dialog, 0);
        SetActiveWindow(showcase.main);
        pumpDialog(showcase.dialog);
    }

    static std::string snapshotPath(const char* name) { return ::testing::TempDir() + name; }

    static bool snapshotWritten(const std::string& path)
    {
        // The size is read only after a successful snapshot, because file_size throws when the
        // file does not exist.
        return Win16Snapshot(path.c_str()) && std::filesystem::file_size(path) > 1000;
    }

    COLORREF clientPixel(HWND hwnd, int x, int y) const
    {
        POINT p{x, y};
        ClientToScreen(hwnd, &p);
        return Win16ScreenPixel(p.x, p.y);
    }

    Showcase showcase;
};

TEST_F(ShowcaseTest, ShowsTheDesktopWithItsMenuBarAndEveryControl)
{
    EXPECT_TRUE(snapshotWritten(snapshotPath("showcase.png")));
    EXPECT_EQ(GetMenuItemCount(GetMenu(showcase.main)), 3);
    const char* classes[] = {"Static", "Edit", "Button", "ListBox"};
    for (const char* cls : classes) {
        bool found = false;
        for (HWND c = GetWindow(showcase.dialog, GW_CHILD); c && !found; c = GetWindow(c, GW_HWNDNEXT)) {
            char name[16] = {};
            GetClassName(c, name, sizeof name);
            // A hidden child of the right class does not end the search; a later visible one still
            // counts.
            found = std::string(name) == cls && IsWindowVisible(c);
        }
        EXPECT_TRUE(found) << cls;
    }
    EXPECT_EQ(clientPixel(showcase.dialog, 2, 2), GetSysColor(COLOR_BTNFACE));
    POINT bar{0, 0};
    ClientToScreen(showcase.main, &bar);
    // The menu bar lies outside the client area, directly above its origin, so it is reached with
    // a negative offset.
    EXPECT_EQ(Win16ScreenPixel(bar.x + 300, bar.y - 4), GetSysColor(COLOR_MENU));
}

TEST_F(ShowcaseTest, APopupMenuOpensAboveTheDialog)
{
    // Starts false, so the test fails if the queued step never runs.
    bool written = false;
    COLORREF overDialog = 0;
    then([&] {
        // "#32768" is the system's window class for popup menus.
        HWND popup = FindWindow("#32768", nullptr);
        RECT r;
        GetWindowRect(popup, &r);
        // The right and bottom edges of a window rectangle lie just outside it, so the probe steps
        // back into the corner.
        overDialog = Win16ScreenPixel(r.right - 4, r.bottom - 6);
        written = snapshotWritten(snapshotPath("showcase_menu.png"));
        tap(VK_ESCAPE);
    });
    // The first Escape closes only the popup; the menu bar stays active until a second one.
    then([] { tap(VK_ESCAPE); });
    // Alt must still be down when F arrives, or F would not be taken as a menu mnemonic.
    Win16InjectKey(VK_MENU, TRUE);
    tap('F');
    Win16InjectKey(VK_MENU, FALSE);
    pumpDialog(showcase.dialog);
    EXPECT_TRUE(written);
    EXPECT_EQ(overDialog, GetSysColor(COLOR_MENU));
}

} // namespace
