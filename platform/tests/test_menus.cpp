// Menus as objects: building, reading and marking items, the system menu, attaching a menu to
// windows and freeing it exactly once.
#include "message_test.h"

#include <string>

namespace {

// The buffer is not cleared first, so this relies on GetMenuString to leave an empty string when
// the item is missing. Texts over 63 characters would be cut.
std::string itemText(HMENU menu, UINT item, UINT flags)
{
    char buffer[64];
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

// Gives each test a bar with a File popup at position 0 and a checked Go item at position 1. The
// popup holds New, a separator and Exit, with the ids 1, 0 and 7.
class MenuObjects : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        bar = CreateMenu();
        file = CreatePopupMenu();
        AppendMenu(file, MF_STRING | MF_GRAYED | MF_DISABLED, 1, "&New");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING, 7, "E&xit\tAlt+X");
        // From here on the popup belongs to the bar and is destroyed with it, so TearDown does not
        // free it separately.
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_STRING | MF_CHECKED, 30, "&Go");
    }

    void TearDown() override
    {
        // A test that has already had the bar freed sets it to 0, so that the dead handle is not
        // destroyed a second time here.
        DestroyMenu(bar);
        MessageTest::TearDown();
    }

    HMENU bar = 0;
    HMENU file = 0;
};

TEST_F(MenuObjects, ItemsReadBackAsBuilt)
{
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(bar, 1), 0);
    // A popup item has no command id, and 0xFFFF says so. The separator below does have one, which
    // is 0.
    EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFF);
    EXPECT_EQ(GetMenuItemID(bar, 1), 30);
    EXPECT_EQ(GetMenuItemID(file, 1), 0);
    EXPECT_EQ(itemText(bar, 0, MF_BYPOSITION), "&File");
    EXPECT_EQ(itemText(bar, 7, MF_BYCOMMAND), "E&xit\tAlt+X"); // found in the popup
    EXPECT_EQ(itemText(bar, 99, MF_BYCOMMAND), "");
}

TEST_F(MenuObjects, StateGivesFlagsAndAPopupsItemCount)
{
    EXPECT_EQ(GetMenuState(file, 1, MF_BYCOMMAND), MF_GRAYED | MF_DISABLED);
    // The number 1 means New as a command but the separator as a position, so the flag decides
    // which item is read.
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(bar, 30, MF_BYCOMMAND), MF_CHECKED);
    // For a popup the high byte holds its item count: three items give 0x300, to which MF_POPUP is
    // added.
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION), (3u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(bar, 99, MF_BYCOMMAND), MF_NOTFOUND);
}

TEST_F(MenuObjects, CheckAndEnableReturnThePreviousState)
{
    EXPECT_EQ(CheckMenuItem(bar, 30, MF_BYCOMMAND | MF_UNCHECKED), static_cast<BOOL>(MF_CHECKED));
    // Reports unchecked because the call above has just cleared the mark: each call returns the
    // state before its own change.
    EXPECT_EQ(CheckMenuItem(bar, 30, MF_BYCOMMAND | MF_CHECKED), static_cast<BOOL>(MF_UNCHECKED));
    // Position 0 is the item with id 1, and MF_ENABLED has to clear both the grayed and the
    // disabled flag.
    EXPECT_EQ(EnableMenuItem(file, 0, MF_BYPOSITION | MF_ENABLED), static_cast<BOOL>(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(GetMenuState(file, 1, MF_BYCOMMAND), MF_ENABLED);
    // A missing item gives -1, since 0 already means that the item was unchecked or enabled.
    EXPECT_EQ(CheckMenuItem(bar, 99, MF_BYCOMMAND | MF_CHECKED), -1);
    EXPECT_EQ(EnableMenuItem(bar, 99, MF_BYCOMMAND | MF_GRAYED), -1);
}

// The relabelling a program does: read the state and the text, write both back changed.
TEST_F(MenuObjects, ModifyWithItsOwnTextChangesOnlyTheState)
{
    const UINT state = GetMenuState(file, 7, MF_BYCOMMAND) | MF_CHECKED | MF_GRAYED;
    // Held in a string of its own, so the text handed to ModifyMenu does not depend on the menu's
    // storage while the item is replaced.
    const std::string text = itemText(file, 7, MF_BYCOMMAND);
    ASSERT_TRUE(ModifyMenu(file, 7, MF_BYCOMMAND | state, 7, text.c_str()));
    EXPECT_EQ(GetMenuState(file, 7, MF_BYCOMMAND), MF_CHECKED | MF_GRAYED);
    EXPECT_EQ(itemText(file, 7, MF_BYCOMMAND), "E&xit\tAlt+X");
    EXPECT_EQ(GetMenuItemID(file, 2), 7);
}

TEST_F(MenuObjects, InsertDeleteAndRemove)
{
    // The new item goes in front of the one named, so id 5 takes index 2 and Exit moves on to
    // index 3.
    ASSERT_TRUE(InsertMenu(file, 7, MF_BYCOMMAND | MF_STRING, 5, "&Print"));
    EXPECT_EQ(GetMenuItemID(file, 2), 5);
    // Position 0xFFFF means the end of the menu, here index 4 after the four items present.
    ASSERT_TRUE(InsertMenu(file, 0xFFFF, MF_BYPOSITION | MF_STRING, 8, "Last"));
    EXPECT_EQ(GetMenuItemID(file, 4), 8);
    ASSERT_TRUE(DeleteMenu(file, 5, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(file), 4);

    ASSERT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION)); // the popup stays alive for the caller
    EXPECT_EQ(GetMenuItemCount(file), 4);
    // The popup now comes after Go, at position 1, which is the position deleted next.
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, file, "&File"));
    ASSERT_TRUE(DeleteMenu(bar, 1, MF_BYPOSITION)); // the popup goes with the item
    EXPECT_EQ(GetMenuItemCount(file), -1);
}

TEST_F(MenuObjects, BadArgumentsAreRefused)
{
    EXPECT_FALSE(AppendMenu(file, MF_POPUP, bar, "loop")); // bar holds file: no ring
    // A menu inside itself would make recursive searching and destroying endless, just as the
    // longer ring above would.
    EXPECT_FALSE(AppendMenu(file, MF_POPUP, file, "self"));
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x1234, "no menu"));
    EXPECT_FALSE(AppendMenu(0x1234, MF_STRING, 1, "x"));
    // The bar has only positions 0 and 1, and a position past the end is refused, not treated as
    // an append.
    EXPECT_FALSE(ModifyMenu(bar, 5, MF_BYPOSITION, 1, "x"));
    EXPECT_FALSE(DeleteMenu(bar, 99, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(0x1234), -1);
    EXPECT_EQ(GetSubMenu(bar, -1), 0);
    char small[4];
    // Four bytes hold three characters and the terminator, and the result counts only the
    // characters.
    EXPECT_EQ(GetMenuString(file, 7, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "E&x");
}

TEST_F(MenuObjects, DestroyIsRecursiveAndOnce)
{
    EXPECT_TRUE(DestroyMenu(bar));
    // The popup's own handle must be dead too, as destroying a menu destroys the popups it holds.
    EXPECT_EQ(GetMenuItemCount(file), -1);
    EXPECT_FALSE(DestroyMenu(bar));
    bar = 0;
}

// Destroying a window frees its menu, but here a second window still shows it. The bar must
// outlive the first window and go, popup included, with the second.
TEST_F(MenuObjects, ASharedMenuIsFreedWithTheLastWindowThatShowsIt)
{
    HWND first = makeWindow(RECT{10, 10, 300, 200}, WS_OVERLAPPEDWINDOW);
    HWND second = makeWindow(RECT{50, 50, 350, 250}, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(SetMenu(first, bar));
    ASSERT_TRUE(SetMenu(second, bar));
    EXPECT_EQ(GetMenu(second), bar);
    DestroyWindow(first);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    DestroyWindow(second);
    EXPECT_EQ(GetMenuItemCount(bar), -1);
    EXPECT_EQ(GetMenuItemCount(file), -1);
    bar = 0;
}

TEST_F(MenuObjects, ADestroyedMenuIsNotFreedAgainByItsWindows)
{
    HWND first = makeWindow(RECT{10, 10, 300, 200}, WS_OVERLAPPEDWINDOW);
    HWND second = makeWindow(RECT{50, 50, 350, 250}, WS_OVERLAPPEDWINDOW);
    SetMenu(first, bar);
    SetMenu(second, bar);
    // Stays alive through the whole test, to show that destroying the two windows frees no menu
    // but their own.
    HMENU other = CreateMenu();
    EXPECT_TRUE(DestroyMenu(bar));
    // Destroying a menu also detaches it from its windows, so that they keep no dead handle to
    // free later.
    EXPECT_EQ(GetMenu(first), 0);
    // If the value came back at once, a stale copy of the old handle would name this new menu.
    EXPECT_NE(CreateMenu(), bar); // the value is not handed out again at once
    DestroyWindow(first);
    DestroyWindow(second);
    // A live menu without items counts 0, while a destroyed one would give -1.
    EXPECT_EQ(GetMenuItemCount(other), 0);
    DestroyMenu(other);
    bar = 0;
}

TEST_F(MenuObjects, SetMenuMakesRoomForTheBar)
{
    HWND hwnd = makeWindow(RECT{10, 10, 400, 300}, WS_OVERLAPPEDWINDOW);
    RECT before;
    GetClientRect(hwnd, &before);
    ASSERT_TRUE(SetMenu(hwnd, bar));
    RECT with;
    GetClientRect(hwnd, &with);
    // One row of the bar takes the menu height and one pixel more from the client area.
    EXPECT_EQ(before.bottom - with.bottom, GetSystemMetrics(SM_CYMENU) + 1);
    // Detaches the bar without freeing it, so it is the fixture again that has to destroy it.
    SetMenu(hwnd, 0);
    RECT without;
    GetClientRect(hwnd, &without);
    EXPECT_EQ(without.bottom, before.bottom);
    EXPECT_EQ(GetMenuItemCount(bar), 2); // SetMenu(0) leaves the menu to the program
}

TEST_F(MenuObjects, ABarThatDoesNotFitWrapsOntoMoreRows)
{
    // With the two items already there, the bar has fourteen to fit into a window 290 pixels wide.
    for (int i = 0; i < 12; ++i)
        AppendMenu(bar, MF_STRING, static_cast<UINT>(100 + i), "A rather long item");
    HWND hwnd = makeWindow(RECT{10, 10, 300, 300}, WS_OVERLAPPEDWINDOW);
    RECT before;
    GetClientRect(hwnd, &before);
    SetMenu(hwnd, bar);
    RECT after;
    GetClientRect(hwnd, &after);
    // Only a lower bound, since the exact number of rows depends on the width of the text.
    EXPECT_GE(before.bottom - after.bottom, 3 * GetSystemMetrics(SM_CYMENU));
}

TEST_F(MenuObjects, ChildWindowsHaveNoMenu)
{
    HWND parent = makeWindow(RECT{10, 10, 300, 200}, WS_OVERLAPPEDWINDOW);
    HWND child = makeWindow(RECT{0, 0, 50, 50}, WS_CHILD, parent);
    EXPECT_FALSE(SetMenu(child, bar));
    // A handle that names no menu is refused even for a window that may have one.
    EXPECT_FALSE(SetMenu(parent, 0x1234));
}

using SystemMenu = MessageTest;

TEST_F(SystemMenu, HasTheStandardItemsGreyedByStyleAndState)
{
    // The style has neither a sizing frame nor a maximize box, so Size and Maximize are greyed.
    // Restore is greyed because the window is neither minimized nor maximized.
    HWND hwnd = makeWindow(RECT{10, 10, 300, 200}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    ASSERT_NE(menu, 0);
    // Asking again gives the same menu, so changes a program has made to it are not lost.
    EXPECT_EQ(GetSystemMenu(hwnd, FALSE), menu);
    // The 0 stands for the separator in front of Close, which makes seven items in all.
    const UINT ids[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
    ASSERT_EQ(GetMenuItemCount(menu), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GetMenuItemID(menu, i), ids[i]) << i;
    EXPECT_EQ(itemText(menu, SC_CLOSE, MF_BYCOMMAND), "&Close\tAlt+F4");
    EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(menu, SC_RESTORE, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, SC_MOVE, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_EQ(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, SC_MINIMIZE, MF_BYCOMMAND), MF_ENABLED);
    EXPECT_EQ(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), MF_ENABLED);
}

TEST_F(SystemMenu, IsTheWindowsOwnCopyAndGoesWithIt)
{
    HWND a = makeWindow(RECT{10, 10, 300, 200}, WS_OVERLAPPEDWINDOW);
    HWND b = makeWindow(RECT{20, 20, 300, 200}, WS_OVERLAPPEDWINDOW);
    HMENU ma = GetSystemMenu(a, FALSE);
    HMENU mb = GetSystemMenu(b, FALSE);
    ASSERT_NE(ma, mb);
    // Changes the menu of one window only, and the checks below show that the other window keeps
    // the standard text.
    ModifyMenu(ma, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, "Demo e&xit\tAlt+F4");
    AppendMenu(ma, MF_SEPARATOR, 9297, nullptr);
    AppendMenu(ma, MF_STRING, 9298, "&About...");
    EXPECT_EQ(itemText(ma, SC_CLOSE, MF_BYCOMMAND), "Demo e&xit\tAlt+F4");
    EXPECT_EQ(itemText(mb, SC_CLOSE, MF_BYCOMMAND), "&Close\tAlt+F4");
    // The seven standard items and the two appended ones.
    EXPECT_EQ(GetMenuItemCount(ma), 9);
    // TRUE throws away the window's changed copy and returns 0, and the old handle is dead from
    // then on.
    EXPECT_EQ(GetSystemMenu(a, TRUE), 0);
    EXPECT_EQ(GetMenuItemCount(ma), -1);
    // The second copy is never reset, so it is the destruction of its window that must free it.
    DestroyWindow(b);
    EXPECT_EQ(GetMenuItemCount(mb), -1);
}

TEST_F(SystemMenu, NoneWithoutTheStyle)
{
    // A caption alone is not enough: without WS_SYSMENU there is no system menu to return.
    HWND hwnd = makeWindow(RECT{10, 10, 300, 200}, WS_POPUP | WS_CAPTION);
    EXPECT_EQ(GetSystemMenu(hwnd, FALSE), 0);
    EXPECT_EQ(GetSystemMenu(0x1234, FALSE), 0);
}

} // namespace
