// The automation script: what it reads, what a bad line says, and what a program sees when
// the script plays: input where a user would give it, waits on the layer's clock, snapshots
// after the program has answered, and the end of the program.
#include "display/driver.h"
#include "display/script.h"
#include "layer_test.h"
#include "png_image.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using win16::display::parseScript;
using win16::display::ScriptLoad;

// One faulty script, the line the parser must blame, counted from 1, and a fragment its message
// must contain.
struct BadLine {
    const char* script;
    int line;
    const char* message;
};

TEST(ScriptParser, BadLinesAreNamedWithTheirNumber)
{
    const BadLine cases[] = {
        {"jump 1 2", 1, "unknown command \"jump\""},
        {"move 10", 1, "usage: move X Y"},
        {"# comment\n\nmove 10 x", 3, "Y must be a whole number"},
        {"move -1 5", 1, "X must be a whole number"},
        {"click 1 2 sideways", 1, "unknown button \"sideways\""},
        {"down 3", 1, "unknown button"},
        {"key Ctrl+Foo", 1, "unknown key \"Foo\""},
        {"key Ctrl+", 1, "unknown key \"\""},
        {"key", 1, "usage: key NAME"},
        {"text \"open", 1, "not closed"},
        {"text one two", 1, "usage: text"},
        {"wait 1.5", 1, "MS must be a whole number"},
        {"wait 99999999999", 1, "MS must be a whole number"},
        {"snapshot", 1, "usage: snapshot FILE.png"},
        {"dump \"\"", 1, "the file name is empty"},
        {"quit now", 1, "usage: quit"},
        {"move 1 2\r\nMOVE 1 2", 2, "unknown command \"MOVE\""},
    };
    for (const BadLine& c : cases) {
        const ScriptLoad load = parseScript(c.script, "t.txt");
        EXPECT_FALSE(load.script) << c.script;
        EXPECT_EQ(load.errorLine, c.line) << c.script;
        EXPECT_NE(load.error.find(c.message), std::string::npos) << c.script << " -> " << load.error;
    }
}

TEST(ScriptParser, EmptyScriptsAndCommentsAreFine)
{
    // The last text holds a # inside quotes, which belongs to the string and starts no comment; an
    // empty script still yields a script object.
    for (const char* text : {"", "\n\n", "# only a comment\n   \t\n", "quit # the end", "text \"# not a comment\""})
        EXPECT_TRUE(parseScript(text, "t.txt").script) << text;
}

// A window that records what reaches it; a click repaints it in another colour.
class ScriptTest : public ::testing::Test {
protected:
    struct Received {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        DWORD time; // on the layer's clock, when the window got it
    };

    void TearDown() override
    {
        // A test that fails early in start(), or runs its script in a death test's child process,
        // leaves no layer running here to shut down.
        if (Win16IsStarted())
            Win16Shutdown();
        std::remove(scriptPath.c_str());
        std::remove(shotPath.c_str());
        std::remove(dumpPath.c_str());
        // The list is static and outlives the fixture object, so the next test in this process
        // would otherwise find these messages in it.
        received().clear();
    }

    // Starts a headless layer on the virtual clock that plays the script, with the recorder
    // window at (100,100)-(400,300) active.
    void start(const std::string& script)
    {
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the layer starts.
        std::ofstream(scriptPath) << script;
        // The driver and the script are named through the environment, so both variables must be
        // set before Win16Startup. The script's variable is removed right after it, so that a
        // later start in this process does not inherit it.
        setenv("WIN16_DRIVER", "headless", 1);
        setenv("WIN16_SCRIPT", scriptPath.c_str(), 1);
        Win16UseVirtualClock(1000);
        HINSTANCE instance = Win16Startup("/proc/self/exe");
        unsetenv("WIN16_SCRIPT");
        ASSERT_NE(instance, 0);
        // On the virtual clock a waiting loop asks the test for input: the script gives it.
        Win16SetIdleProc([](void*) { win16::display::driver().pumpEvents(0); }, nullptr);
        WNDCLASS wc{};
        // Without CS_DBLCLKS the second press of a double click would arrive as a plain
        // WM_LBUTTONDOWN.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = recorderProc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = "Recorder";
        ASSERT_NE(RegisterClass(&wc), 0);
        hwnd = CreateWindow("Recorder", "Recorder", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, 0, 0, instance,
                            nullptr);
        ASSERT_NE(hwnd, 0);
        SetActiveWindow(hwnd);
        SetFocus(hwnd);
        UpdateWindow(hwnd);
        // Drops what creating, activating and first painting the window sent, so that the tests
        // see what the script causes.
        received().clear();
    }

    // The program's loop: runs until the script's quit; returns the quit code.
    static int runLoop()
    {
        MSG msg;
        // GetMessage returns 0 for WM_QUIT, which ends the loop and leaves the quit code in
        // msg.wParam.
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    static std::vector<Received>& received()
    {
        // The window procedure is a static function without a fixture pointer, so the record lives
        // in a static that both can reach.
        static std::vector<Received> list;
        return list;
    }

    static std::vector<Received> only(std::initializer_list<UINT> messages)
    {
        // Keeps the order of arrival, which the tests compare index by index.
        std::vector<Received> out;
        for (const Received& r : received()) {
            if (std::find(messages.begin(), messages.end(), r.message) != messages.end())
                out.push_back(r);
        }
        return out;
    }

    static constexpr COLORREF kClickedColour = RGB(10, 200, 30);

    // Files of their own for each test process, since tests run side by side.
    static std::string scratch(const char* suffix)
    {
        // The process id separates parallel processes, the test's name separates tests within one
        // process, and the suffix separates the files of one test.
        return ::testing::TempDir() + "keltaris_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + suffix;
    }

    std::string scriptPath = scratch("_script.txt");
    std::string shotPath = scratch("_shot.png");
    std::string dumpPath = scratch("_dump.txt");
    HWND hwnd = 0;

private:
    static bool& clicked()
    {
        static bool value = false;
        return value;
    }

    static void paintRecorder(HWND w)
    {
        // BeginPaint also validates the update region; without it WM_PAINT would keep coming and
        // the loop would find no idle moment for the script.
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(w, &ps);
        if (clicked()) {
            HBRUSH brush = CreateSolidBrush(kClickedColour);
            // The popup has no border or caption, so its client area is the full 300 by 200 of the
            // window.
            RECT r{0, 0, 300, 200};
            FillRect(hdc, &r, brush);
            DeleteObject(brush);
        }
        EndPaint(w, &ps);
    }

    static LRESULT recorderProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Recorded before it is handled, with the virtual time of arrival, so messages that go on
        // to DefWindowProc are listed too.
        received().push_back({message, wParam, lParam, GetTickCount()});
        switch (message) {
        case WM_LBUTTONUP:
            clicked() = true;
            // This marks the window for painting; the new colour appears later, when the loop
            // dispatches WM_PAINT.
            InvalidateRect(w, nullptr, TRUE);
            return 0;
        case WM_PAINT:
            paintRecorder(w);
            return 0;
        default:
            return DefWindowProc(w, message, wParam, lParam);
        }
    }
};

TEST_F(ScriptTest, MouseCommandsArriveAtTheWindowUnderThePoint)
{
    start("move 110 120\ndown right\nup right\nclick 150 160\ndblclick 200 210\nquit\n");
    EXPECT_EQ(runLoop(), 0);
    const std::vector<Received> mouse =
        only({WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
    // The right press and release come first, then the click's pair. The double click gives four
    // messages: down, up, double click, up.
    const UINT expected[] = {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP,
                             WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
    ASSERT_EQ(mouse.size(), std::size(expected));
    for (std::size_t i = 0; i < mouse.size(); ++i)
        EXPECT_EQ(mouse[i].message, expected[i]) << i;
    // Mouse messages carry client coordinates: the screen point (110,120) less the window's origin
    // (100,100) is (10,20).
    EXPECT_EQ(mouse[0].lParam, MAKELPARAM(10, 20)); // the right button where "move" left the cursor
    EXPECT_EQ(mouse[2].lParam, MAKELPARAM(50, 60));
    EXPECT_EQ(mouse[6].lParam, MAKELPARAM(100, 110));
}

TEST_F(ScriptTest, KeyChordsPressInOrderAndReleaseInReverse)
{
    start("key Ctrl+Shift+F5\nkeydown Shift\nkey a\nkeyup Shift\nquit\n");
    runLoop();
    const std::vector<Received> keys = only({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
    // Message and wParam are compared; the zeros for lParam and time are fillers. F5 yields no
    // WM_CHAR, while the A key pressed under the held Shift yields a capital.
    const Received expected[] = {
        {WM_KEYDOWN, VK_CONTROL, 0, 0}, {WM_KEYDOWN, VK_SHIFT, 0, 0}, {WM_KEYDOWN, VK_F5, 0, 0},
        {WM_KEYUP, VK_F5, 0, 0},        {WM_KEYUP, VK_SHIFT, 0, 0},   {WM_KEYUP, VK_CONTROL, 0, 0},
        {WM_KEYDOWN, VK_SHIFT, 0, 0},   {WM_KEYDOWN, 'A', 0, 0},      {WM_CHAR, 'A', 0, 0},
        {WM_KEYUP, 'A', 0, 0},          {WM_KEYUP, VK_SHIFT, 0, 0},
    };
    ASSERT_EQ(keys.size(), std::size(expected));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].message, expected[i].message) << i;
        EXPECT_EQ(keys[i].wParam, expected[i].wParam) << i;
    }
}

TEST_F(ScriptTest, TextTypesWindowsAnsiCharacters)
{
    // The script is UTF-8 and uses \" for a quote inside the string. The two bytes C3 A9 become
    // the one ANSI byte E9, and the three bytes E2 82 AC become 80.
    start("text \"h\xC3\xA9 \\\"\xE2\x82\xAC\\\"\"\nquit\n");
    runLoop();
    std::string typed;
    for (const Received& r : only({WM_CHAR}))
        typed += static_cast<char>(r.wParam);
    EXPECT_EQ(typed, "h\xE9 \"\x80\"");
}

TEST_F(ScriptTest, WaitPassesOnTheLayersClock)
{
    start("wait 500\nkey A\nwait 250\nkey B\nquit\n");
    // Read after start() and before the loop, so the waits count from here: A is due at 500 and B
    // at 500 + 250 = 750.
    const DWORD started = GetTickCount();
    runLoop();
    const std::vector<Received> downs = only({WM_KEYDOWN});
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].time - started, 500u);
    EXPECT_EQ(downs[1].time - started, 750u);
}

TEST_F(ScriptTest, SnapshotShowsTheProgramsAnswerToTheInputBeforeIt)
{
    // The click's new colour needs a WM_PAINT, so the snapshot has to hold back until the program
    // has painted.
    start("click 150 150\nsnapshot " + shotPath + "\nquit\n");
    runLoop();
    const std::optional<PngImage> image = readPng(shotPath);
    ASSERT_TRUE(image);
    // The picture covers the screen, not the window: (150,150) lies inside the recorder window and
    // (50,50) outside it.
    EXPECT_EQ(image->at(150, 150), kClickedColour);
    EXPECT_NE(image->at(50, 50), kClickedColour);
}

TEST_F(ScriptTest, DumpWritesTheWindowTreeAsUtf8)
{
    start("dump " + dumpPath + "\nquit\n");
    // The title is set after start() yet shows up in the dump, because the script plays when the
    // loop runs. The ANSI byte E4 must come out as the UTF-8 pair C3 A4.
    SetWindowText(hwnd, "R\xE4tsel");
    runLoop();
    std::ifstream in(dumpPath);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Recorder id=0 \"R\xC3\xA4tsel\" (100,100)-(400,300) visible\n"), std::string::npos)
        << text.str();
}

TEST_F(ScriptTest, QuitEndsTheProgramsLoop)
{
    start("quit\n");
    EXPECT_EQ(runLoop(), 0);
    EXPECT_TRUE(IsWindow(hwnd)); // the program, not the script, closes its windows
}

using ScriptDeathTest = ScriptTest;

TEST_F(ScriptDeathTest, SnapshotThatCannotBeWrittenStopsWithTheLine)
{
    const std::string script = "wait 10\nsnapshot " + ::testing::TempDir() + "no-such-dir/x.png\nquit\n";
    EXPECT_EXIT(
        {
            start(script);
            runLoop();
        },
        ::testing::ExitedWithCode(2), "_script.txt:2: cannot write");
}

} // namespace
