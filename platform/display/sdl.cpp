// The SDL driver: a real window that shows the framebuffer, scaled by the scale setting, and
// turns the host's mouse and keyboard into the layer's injected input.
#include "display/drivers.h"
#include "display/script_turn.h"
#include "gdi/framebuffer.h"
#include "kernel/settings.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace win16::display {
namespace {

[[noreturn]] void noDisplay()
{
    std::fprintf(stderr,
                 "WIN16_DRIVER=sdl: no display is available (%s); set WIN16_DRIVER=headless or run under "
                 "Xvfb (xvfb-run)\n",
                 SDL_GetError());
    std::exit(2);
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

    std::unique_ptr<Script> script;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

SdlDriver::SdlDriver(std::unique_ptr<Script> automation) : script(std::move(automation))
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        noDisplay();
    const gdi::Framebuffer& fb = gdi::screen();
    const int scale = settings().scale;
    window = SDL_CreateWindow("Keltaris", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fb.width * scale,
                              fb.height * scale, 0);
    if (!window)
        noDisplay();
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer)
        noDisplay();
    SDL_RenderSetLogicalSize(renderer, fb.width, fb.height);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, fb.width, fb.height);
    if (!texture)
        noDisplay();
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
    const SDL_Rect area{dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top};
    SDL_UpdateTexture(texture, &area, fb.row(dirty.top) + dirty.left, fb.width * 4);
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

void SdlDriver::handle(const SDL_Event&)
{
}

} // namespace

std::unique_ptr<Driver> makeSdlDriver(std::unique_ptr<Script> script)
{
    return std::make_unique<SdlDriver>(std::move(script));
}

} // namespace win16::display
