// The SDL driver as the host feeds it: SDL events become the layer's input. SDL's dummy video
// driver stands in for a display, so these run without one.
#include "display/driver.h"
#include "win16.h"
#include "win16host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Pushes hand-made SDL events through the display driver and checks which window messages come
// out. feed queues the events, lets the driver pump them and dispatches until the message queue is
// empty; recorderProc appends what the window gets to one shared list, which typed and only then
// filter. SetUp chooses driver and scale through the environment before it starts the layer, and
// clears the list last, so that messages from creation and activation stay out of the tests.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Shared by the whole file because a window procedure is a plain function that cannot reach the
// fixture. SetUp and TearDown both empty it.
std::vector<Received> received;

LRESULT recorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Recorded before it is handled, so messages that DefWindowProc sends in response follow their
    // cause in the list.
    received.push_back({message, wParam, lParam});
    if (message == WM_CLOSE)
        return 0; // the test looks at the request; the window stays
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A layer on the SDL driver at scale 2 with a recording window at (100,100)-(400,300).
class SdlDriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("WIN16_DRIVER", "sdl", 1);
        setenv("WIN16_SCALE", "2", 1);
        Win16UseVirtualClock(1000);
        startLayer();
        // The scale applies only to the layer just started; a layer started later in the same
        // process does not inherit it.
        unsetenv("WIN16_SCALE");
        WNDCLASS wc{};
        wc.lpfnWndProc = recorderProc;
        wc.hInstance = instance;
        wc.lpszClassName = "SdlRecorder";
        ASSERT_NE(RegisterClass(&wc), 0);
        hwnd = CreateWindow("SdlRecorder", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, 0, 0, instance, nullptr);
        ASSERT_NE(hwnd, 0);
        SetActiveWindow(hwnd);
        SetFocus(hwnd);
        received.clear();
    }

    void TearDown() override
    {
        Win16Shutdown();
        // Clears all three locks, so that Num Lock or Caps Lock from one test does not carry over
        // into the next.
        Win16SetHostLocks(FALSE, FALSE, FALSE);
        received.clear();
    }

    void startLayer()
    {
        // On Linux this path names the running program itself, here the test binary.
        instance = Win16Startup("/proc/self/exe");
        ASSERT_NE(instance, 0);
    }

    // Hands the events to the driver as the host would, then lets the program take them.
    static void feed(std::vector<SDL_Event> events)
    {
        for (SDL_Event& e : events)
            SDL_PushEvent(&e);
        // Events must be pumped before the loop below, which only sees messages already made from
        // them.
        win16::display::driver().pumpEvents(0);
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // Turns key messages into WM_CHAR; without it an ordinary key press would leave no
            // typed character.
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Coordinates are host pixels, so at scale 2 they are twice the screen position.
    static SDL_Event motion(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }

    static SDL_Event button(Uint8 which, bool down, int x, int y)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = which;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    static SDL_Event key(SDL_Scancode scancode, SDL_Keycode sym, bool down, Uint16 mod = 0)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = scancode;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }

    static SDL_Event text(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the field holds; as the event starts zeroed, the text
        // stays terminated even when cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        return e;
    }

    // Joins the low bytes of wParam in order of arrival, which makes a string in the Windows code
    // page, not UTF-8.
    static std::string typed(UINT message = WM_CHAR)
    {
        std::string out;
        for (const Received& r : received) {
            if (r.message == message)
                out += static_cast<char>(r.wParam);
        }
        return out;
    }

    // Keeps the order of arrival across the chosen kinds, so a test can check sequences by index.
    static std::vector<Received> only(std::initializer_list<UINT> messages)
    {
        std::vector<Received> out;
        for (const Received& r : received) {
            for (UINT m : messages) {
                if (r.message == m)
                    out.push_back(r);
            }
        }
        return out;
    }

    HINSTANCE instance = 0;
    HWND hwnd = 0;
};

TEST_F(SdlDriverTest, MouseArrivesInScreenPixelsOfTheUnscaledScreen)
{
    // Host pixel (300,260) of the window at scale 2 is screen pixel (150,130): client (50,30).
    feed({motion(300, 260), button(SDL_BUTTON_LEFT, true, 300, 260), button(SDL_BUTTON_LEFT, false, 300, 260),
          button(SDL_BUTTON_MIDDLE, true, 302, 262), button(SDL_BUTTON_X1, true, 300, 260),
          button(SDL_BUTTON_RIGHT, true, 304, 264)});
    const std::vector<Received> mouse =
        only({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MBUTTONDOWN, WM_RBUTTONDOWN});
    // Only the first move is checked, since the number of moves is left open. The button list
    // below must match exactly.
    ASSERT_FALSE(mouse.empty());
    EXPECT_EQ(mouse.front().message, WM_MOUSEMOVE);
    EXPECT_EQ(mouse.front().lParam, MAKELPARAM(50, 30));
    std::vector<Received> buttons = only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MBUTTONDOWN, WM_RBUTTONDOWN});
    ASSERT_EQ(buttons.size(), 4u); // the extra button X1 has no message
    EXPECT_EQ(buttons[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(buttons[0].lParam, MAKELPARAM(50, 30));
    EXPECT_EQ(buttons[1].message, WM_LBUTTONUP);
    EXPECT_EQ(buttons[2].message, WM_MBUTTONDOWN);
    // Host (302,262) halves to screen (151,131); less the window's corner (100,100) that is client
    // (51,31).
    EXPECT_EQ(buttons[2].lParam, MAKELPARAM(51, 31));
    EXPECT_EQ(buttons[3].message, WM_RBUTTONDOWN);
    EXPECT_EQ(buttons[3].lParam, MAKELPARAM(52, 32));
}

TEST_F(SdlDriverTest, TypedCharacterArrivesOnce)
{
    // SDL reports a character key twice, as a key press and as text, and the two must not both
    // produce a WM_CHAR. For the second character Shift is held while the slash key goes down.
    feed({key(SDL_SCANCODE_A, SDLK_a, true), text("a"), key(SDL_SCANCODE_A, SDLK_a, false),
          key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, true, KMOD_LSHIFT),
          key(SDL_SCANCODE_SLASH, SDLK_SLASH, true, KMOD_LSHIFT), text("?"),
          key(SDL_SCANCODE_SLASH, SDLK_SLASH, false, KMOD_LSHIFT), key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false)});
    EXPECT_EQ(typed(), "a?");
    // The three presses are A, Shift and slash; the text events add no key press of their own.
    EXPECT_EQ(only({WM_KEYDOWN}).size(), 3u);
}

TEST_F(SdlDriverTest, TextNoKeyCanGiveIsTypedAsAnsi)
{
    // AltGr+Q on a German keyboard, then a character composed by the host's input method.
    feed({key(SDL_SCANCODE_RALT, SDLK_RALT, true, KMOD_RALT), key(SDL_SCANCODE_Q, SDLK_q, true, KMOD_RALT),
          text("@"), key(SDL_SCANCODE_Q, SDLK_q, false, KMOD_RALT), key(SDL_SCANCODE_RALT, SDLK_RALT, false),
          text("\xC3\xA9\xE2\x82\xAC")});
    // One text event may hold several characters: C3 A9 becomes the byte E9 and E2 82 AC becomes
    // 80, each in its own WM_CHAR.
    EXPECT_EQ(typed(), "@\xE9\x80");
}

TEST_F(SdlDriverTest, ClosingTheHostWindowIsAltF4OnTheActiveWindow)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    feed({quit});
    // Both kinds of release are collected, so the total of four holds whether a key comes up as
    // WM_SYSKEYUP or as WM_KEYUP.
    const std::vector<Received> keys = only({WM_SYSKEYDOWN, WM_SYSKEYUP, WM_KEYUP});
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(keys[0].wParam, VK_MENU);
    EXPECT_EQ(keys[1].message, WM_SYSKEYDOWN);
    EXPECT_EQ(keys[1].wParam, VK_F4);
    EXPECT_EQ(keys[3].wParam, VK_MENU);
    // DefWindowProc turns Alt+F4 into the close request. recorderProc answers it without
    // destroying the window.
    EXPECT_EQ(only({WM_CLOSE}).size(), 1u);
}

TEST_F(SdlDriverTest, LockKeysStartAsTheHostHasThem)
{
    // The lock state is taken over when the layer starts, so the layer from SetUp has to go first.
    // Its window goes with it, and the test looks at key states only.
    Win16Shutdown();
    // SDL keeps its state while a subsystem stays up: the host's locks as SDL reports them.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    // Has to come before startLayer, which should find Num Lock and Caps Lock on and Scroll Lock
    // off.
    SDL_SetModState(static_cast<SDL_Keymod>(KMOD_NUM | KMOD_CAPS));
    setenv("WIN16_DRIVER", "sdl", 1);
    startLayer();
    // The low bit of GetKeyState is the toggle state; whether the key is held down is in the high
    // bit.
    EXPECT_EQ(GetKeyState(VK_NUMLOCK) & 1, 1);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(GetKeyState(VK_SCROLL) & 1, 0);
}

} // namespace
