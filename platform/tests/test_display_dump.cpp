// The window tree as text: one window a line, indented by depth, with handle, class, id,
// text, screen rectangle, visibility and, for status windows, their part texts.
#include "commctrl.h"
#include "layer_test.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Answers the status-window queries the dump makes, with two fixed parts.
constexpr std::array<const char*, 2> kParts = {"Ready", "say \"hi\""};

// Plays the status window for the dump: it reports two parts, returns their lengths and copies
// their texts, and leaves other messages to DefWindowProc. The second text contains quotes so that
// the dump's escaping is exercised. A part index of 2 or more yields length 0 and no copy.
LRESULT fakeStatusProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case SB_GETPARTS: {
        auto* edges = reinterpret_cast<int*>(lParam);
        // The array behind lParam must have room for two edges; -1 means that the last part
        // reaches to the window's right end.
        edges[0] = 100;
        edges[1] = -1;
        return static_cast<LRESULT>(kParts.size());
    }
    case SB_GETTEXTLENGTH:
        return wParam < kParts.size() ? static_cast<LRESULT>(std::strlen(kParts[wParam])) : 0;
    case SB_GETTEXT:
        if (wParam >= kParts.size())
            return 0;
        std::strcpy(reinterpret_cast<char*>(lParam), kParts[wParam]);
        return static_cast<LRESULT>(std::strlen(kParts[wParam]));
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Builds a frame with a visible status child and a hidden plain child, then compares the dump's
// text with handles and rectangles known from their creation.
class DumpTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        registerClass("Frame", DefWindowProc);
        registerClass(STATUSCLASSNAME, fakeStatusProc);
        // A popup without a border has its client origin at its window corner, so child positions
        // are simply offset by (10,20).
        frame = CreateWindow("Frame", "Main \"one\"", WS_POPUP | WS_VISIBLE, 10, 20, 300, 200, 0, 0, instance, nullptr);
        status = CreateWindow(STATUSCLASSNAME, "", WS_CHILD | WS_VISIBLE, 0, 180, 300, 20, frame,
                              static_cast<HMENU>(7), instance, nullptr);
        hidden = CreateWindow("Frame", "", WS_CHILD, 5, 6, 30, 40, frame, static_cast<HMENU>(42), instance,
                              nullptr);
        ASSERT_NE(frame, 0);
        ASSERT_NE(status, 0);
        ASSERT_NE(hidden, 0);
    }

    // A failed ASSERT leaves only this helper, not SetUp; the handle checks at the end of SetUp
    // then catch the missing window.
    void registerClass(const char* name, WNDPROC proc)
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = proc;
        wc.hInstance = instance;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    static std::string dump()
    {
        // The first call, without a buffer, returns the size including the terminating zero, and
        // the second fills the text. An empty tree still needs one byte, so pop_back always has
        // the terminator to remove.
        std::string text(static_cast<std::size_t>(Win16DumpWindows(nullptr, 0)), '\0');
        Win16DumpWindows(text.data(), static_cast<int>(text.size()));
        text.pop_back();
        return text;
    }

    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> out;
        std::istringstream in(text);
        // getline drops the line ends, and a final line end adds no empty entry.
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    static std::string handle(HWND hwnd)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(hwnd));
        return text;
    }

    HWND frame = 0;
    HWND status = 0;
    HWND hidden = 0;
};

TEST_F(DumpTest, ListsEveryWindowIndentedByDepth)
{
    const std::vector<std::string> all = lines(dump());
    ASSERT_EQ(all.size(), 3u) << dump();
    // Rectangles are in screen coordinates with exclusive ends: 10 + 300 = 310 and 20 + 200 = 220.
    // Quotes inside a text are escaped with a backslash.
    EXPECT_EQ(all[0], handle(frame) + " Frame id=0 \"Main \\\"one\\\"\" (10,20)-(310,220) visible");
    // Children in Z order, topmost first: the first created lies on top.
    EXPECT_EQ(all[1], "  " + handle(status) + " msctls_statusbar id=7 \"\" (10,200)-(310,220) visible" +
                          " parts=\"Ready\",\"say \\\"hi\\\"\"");
    // Client position (5,6) plus the frame's (10,20) gives (15,26), and the size 30 by 40 leads to
    // (45,66). Hidden windows are listed too.
    EXPECT_EQ(all[2], "  " + handle(hidden) + " Frame id=42 \"\" (15,26)-(45,66) hidden");
}

TEST_F(DumpTest, DestroyedWindowsLeaveTheTree)
{
    DestroyWindow(status);
    EXPECT_EQ(dump().find("msctls_statusbar"), std::string::npos);
    // Destroying the frame takes its remaining child along, so nothing is left to list.
    DestroyWindow(frame);
    EXPECT_EQ(dump(), "");
}

TEST_F(DumpTest, SmallBuffersGetATerminatedBeginning)
{
    const std::string whole = dump();
    const int needed = Win16DumpWindows(nullptr, 0);
    EXPECT_EQ(needed, static_cast<int>(whole.size()) + 1);
    for (int size : {1, 2, 10, needed - 1, needed}) {
        // One byte more than the dump is told about; its X must survive the call.
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, 'X');
        // The return value is the full size needed, however little fits. At size 1 only the
        // terminator is written, so the expected text is empty.
        EXPECT_EQ(Win16DumpWindows(buffer.data(), size), needed);
        EXPECT_EQ(std::string(buffer.data()), whole.substr(0, static_cast<std::size_t>(size - 1))) << size;
        EXPECT_EQ(buffer[static_cast<std::size_t>(size)], 'X') << "wrote past the buffer at size " << size;
    }
    // Without a buffer the call only asks for the size, whatever size is passed.
    EXPECT_EQ(Win16DumpWindows(nullptr, 100), needed);
}

} // namespace
