// The SDL driver: a real window that shows the framebuffer, scaled by the scale setting, and
// turns the host's mouse and keyboard into the layer's injected input.
#include "display/cp1252.h"
#include "display/drivers.h"
#include "display/fatal.h"
#include "display/keys.h"
#include "display/sdl_keymap.h"
#include "display/script_turn.h"
#include "gdi/framebuffer.h"
#include "kernel/settings.h"

#include "win16/messages.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace win16::display {
namespace {

std::optional<Win16Button> buttonOf(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return Win16Button::Left;
    case SDL_BUTTON_RIGHT:
        return Win16Button::Right;
    case SDL_BUTTON_MIDDLE:
        return Win16Button::Middle;
    default:
        return std::nullopt;
    }
}

// Closing the host window closes the active window, as Alt+F4 does.
void injectCloseChord()
{
    Win16InjectKey(VK_MENU, TRUE);
    Win16InjectKey(VK_F4, TRUE);
    Win16InjectKey(VK_F4, FALSE);
    Win16InjectKey(VK_MENU, FALSE);
}

void takeHostLocks()
{
    const SDL_Keymod mod = SDL_GetModState();
    Win16SetHostLocks((mod & KMOD_CAPS) ? TRUE : FALSE, (mod & KMOD_NUM) ? TRUE : FALSE,
                      (mod & KMOD_SCROLL) ? TRUE : FALSE);
}

[[noreturn]] void noDisplay(const char* why)
{
    std::fprintf(stderr,
                 "WIN16_DRIVER=sdl: no display is available (%s); set WIN16_DRIVER=headless or run under "
                 "Xvfb (xvfb-run)\n",
                 why);
    stopProgram();
}

[[noreturn]] void noDisplay()
{
    noDisplay(SDL_GetError());
}

bool environmentSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Without a display SDL falls back to drivers that show nothing ("offscreen", "dummy"); the
// program would then run unseen. They count only when asked for by SDL_VIDEODRIVER.
void requireVisibleDisplay()
{
    if (environmentSet("SDL_VIDEODRIVER"))
        return;
    if (!environmentSet("DISPLAY") && !environmentSet("WAYLAND_DISPLAY"))
        noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void refuseInvisibleDriver()
{
    if (environmentSet("SDL_VIDEODRIVER"))
        return;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        SDL_Quit();
        noDisplay("SDL found only its invisible video driver");
    }
}

class SdlDriver final : public Driver {
public:
    explicit SdlDriver(std::unique_ptr<Script> automation);
    ~SdlDriver() override;
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    void present() override;
    void pumpEvents(int timeoutMs) override;

private:
    void handle(const SDL_Event& event);
    void onMouseMove(int x, int y);
    void onButton(const SDL_MouseButtonEvent& event);
    void onKey(const SDL_KeyboardEvent& event);
    void onText(const char* utf8);
    void onWindowEvent(const SDL_WindowEvent& event);
    void redrawAll();

    std::unique_ptr<Script> script;
    // The last key pressed types its character through the layer's own key translation, so
    // the host's text for that press must not be typed a second time.
    bool textFromLastKey = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

SdlDriver::SdlDriver(std::unique_ptr<Script> automation) : script(std::move(automation))
{
    // Ctrl+C in the terminal should end the process, not arrive as a closed window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    requireVisibleDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        noDisplay();
    refuseInvisibleDriver();
    const gdi::Framebuffer& fb = gdi::screen();
    const int scale = settings().scale;
    window = SDL_CreateWindow("Keltaris", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fb.width * scale,
                              fb.height * scale, 0);
    if (!window)
        noDisplay();
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        noDisplay();
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, fb.width, fb.height);
    if (!texture)
        noDisplay();
    takeHostLocks();
    SDL_StartTextInput();
}

SdlDriver::~SdlDriver()
{
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void SdlDriver::present()
{
    RECT dirty;
    if (!gdi::takeDirty(dirty))
        return;
    gdi::Framebuffer& fb = gdi::screen();
    const SDL_Rect screen{0, 0, fb.width, fb.height};
    const SDL_Rect changed{dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top};
    SDL_Rect area;
    if (!SDL_IntersectRect(&screen, &changed, &area))
        return;
    SDL_UpdateTexture(texture, &area, fb.row(area.y) + area.x, fb.width * 4);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void SdlDriver::pumpEvents(int timeoutMs)
{
    const int wait = runScriptTurn(script.get(), timeoutMs);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wait) == 0)
        return;
    handle(event);
    while (SDL_PollEvent(&event))
        handle(event);
}

void SdlDriver::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        onMouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        onButton(event.button);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        onKey(event.key);
        break;
    case SDL_TEXTINPUT:
        onText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        onWindowEvent(event.window);
        break;
    case SDL_QUIT:
        injectCloseChord();
        break;
    default:
        break;
    }
}

// Host window pixels to screen pixels: the window shows the screen scaled by a whole number.
void SdlDriver::onMouseMove(int x, int y)
{
    const gdi::Framebuffer& fb = gdi::screen();
    const int scale = settings().scale;
    Win16InjectMouseMove(std::clamp(x / scale, 0, fb.width - 1), std::clamp(y / scale, 0, fb.height - 1));
}

void SdlDriver::onButton(const SDL_MouseButtonEvent& event)
{
    const std::optional<Win16Button> button = buttonOf(event.button);
    if (!button)
        return;
    onMouseMove(event.x, event.y);
    Win16InjectButton(*button, event.state == SDL_PRESSED ? TRUE : FALSE);
}

void SdlDriver::onKey(const SDL_KeyboardEvent& event)
{
    const WPARAM vk = virtualKeyOf(event.keysym);
    const bool down = event.state == SDL_PRESSED;
    // With Ctrl or the left Alt held the layer's translation decides (a control character,
    // WM_SYSCHAR); AltGr's text is a character of its own that the translation cannot give.
    if (down)
        textFromLastKey = typesCharacter(vk) && !(event.keysym.mod & (KMOD_RALT | KMOD_MODE));
    if (vk != 0)
        Win16InjectKey(vk, down ? TRUE : FALSE);
}

void SdlDriver::onText(const char* utf8)
{
    std::string text = utf8ToAnsi(utf8);
    if (textFromLastKey && !text.empty())
        text.erase(0, 1);
    textFromLastKey = false;
    if (!text.empty())
        Win16InjectText(text.c_str());
}

void SdlDriver::onWindowEvent(const SDL_WindowEvent& event)
{
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        redrawAll();
}

void SdlDriver::redrawAll()
{
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

} // namespace

std::unique_ptr<Driver> makeSdlDriver(std::unique_ptr<Script> script)
{
    return std::make_unique<SdlDriver>(std::move(script));
}

} // namespace win16::display
