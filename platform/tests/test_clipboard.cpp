// The clipboard: text handed over in global memory, owned by the clipboard once set.
#include "layer_test.h"

#include <cstring>
#include <string>

namespace {

// Exercises the clipboard calls with global memory blocks: one helper builds a block from a
// string, the other copies a block's text back out, and the tests pass such blocks between
// OpenClipboard and CloseClipboard. A handle that SetClipboardData accepts belongs to the
// clipboard from then on, so the tests don't free it; a handle that was refused stays with the
// test.
HGLOBAL textBlock(const char* text)
{
    // The extra byte carries the terminator, so "one" takes 4 bytes; CF_TEXT readers stop at that
    // zero.
    const auto size = static_cast<DWORD>(std::strlen(text) + 1);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    std::memcpy(GlobalLock(h), text, size);
    GlobalUnlock(h);
    return h;
}

std::string readText(HGLOBAL h)
{
    const char* p = static_cast<const char*>(GlobalLock(h));
    // A null pointer from GlobalLock becomes an empty string, as building a std::string from null
    // is undefined.
    std::string text = p ? p : "";
    GlobalUnlock(h);
    return text;
}

using Clipboard = LayerTest;

TEST_F(Clipboard, TextMakesTheRoundTrip)
{
    ASSERT_TRUE(OpenClipboard(0));
    ASSERT_TRUE(EmptyClipboard());
    HGLOBAL h = textBlock("copied text");
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
    ASSERT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(0));
    EXPECT_EQ(readText(GetClipboardData(CF_TEXT)), "copied text");
    EXPECT_EQ(GetClipboardData(2), 0);
    CloseClipboard();
}

TEST_F(Clipboard, EmptyingFreesTheDataAndNamesTheOwner)
{
    HWND hwnd = CreateWindow("Static", "", WS_POPUP, 0, 0, 10, 10, 0, 0, instance, nullptr);
    OpenClipboard(hwnd);
    EmptyClipboard();
    HGLOBAL first = textBlock("one");
    SetClipboardData(CF_TEXT, first);
    HGLOBAL second = textBlock("two");
    SetClipboardData(CF_TEXT, second); // replaces, and frees, the first
    // A size of 0 is how the test sees that the handle has been freed.
    EXPECT_EQ(GlobalSize(first), 0u);
    EXPECT_EQ(readText(GetClipboardData(CF_TEXT)), "two");
    EXPECT_EQ(GetClipboardOwner(), hwnd);
    EmptyClipboard();
    EXPECT_EQ(GlobalSize(second), 0u);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    CloseClipboard();
    DestroyWindow(hwnd);
    EXPECT_EQ(GetClipboardOwner(), 0);
}

TEST_F(Clipboard, RefusesWhatItCannotTake)
{
    HGLOBAL h = textBlock("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), 0); // not open
    EXPECT_EQ(GetClipboardData(CF_TEXT), 0);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(0));
    EXPECT_FALSE(OpenClipboard(0)); // one at a time
    EXPECT_EQ(SetClipboardData(CF_TEXT, 0x1234), 0);
    EXPECT_EQ(SetClipboardData(CF_TEXT, GetStockObject(WHITE_BRUSH)), 0);
    EXPECT_EQ(SetClipboardData(0, h), 0);
    CloseClipboard();
    EXPECT_FALSE(OpenClipboard(0x1234));
    // Each attempt to set h was refused, so the test still owns it.
    GlobalFree(h);
}

TEST_F(Clipboard, ARestartedLayerStartsWithAClosedEmptyClipboard)
{
    OpenClipboard(0);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, textBlock("left behind"));
    // The clipboard is left open on purpose, so the later OpenClipboard shows that the open state
    // is reset along with the data.
    Win16Shutdown();
    ASSERT_NE(Win16Startup("/proc/self/exe"), 0);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(OpenClipboard(0));
    CloseClipboard();
}

} // namespace
