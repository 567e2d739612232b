// Start-up and shut-down of the whole layer, in dependency order.
#include "display/driver.h"
#include "kernel/clock.h"
#include "kernel/global_memory.h"
#include "kernel/lifecycle.h"
#include "kernel/modules.h"
#include "kernel/settings.h"
#include "user/window.h"
#include "win16.h"
#include "win16host.h"

namespace {

bool layerStarted = false;

// Windows go before the libraries' exit procedures run, so that a library can release the
// classes and objects its windows used.
void destroyTopLevelWindows()
{
    std::vector<HWND> windows = win16::user::topLevelWindows();
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
}

} // namespace

extern "C" {

HINSTANCE Win16Startup(const char* argv0)
{
    if (layerStarted)
        return win16::kernel::programInstance();
    win16::loadSettings();
    win16::gdi::startup();
    win16::display::openDriver();
    win16::kernel::createProgram(argv0);
    win16::user::startup();
    layerStarted = true;
    if (!win16::kernel::startLibraries()) {
        Win16Shutdown();
        return 0;
    }
    return win16::kernel::programInstance();
}

void Win16Shutdown()
{
    if (!layerStarted)
        return;
    destroyTopLevelWindows();
    win16::kernel::stopLibraries();
    win16::user::shutdown();
    win16::kernel::dropPrograms();
    win16::display::closeDriver();
    win16::gdi::shutdown();
    win16::kernel::freeAllGlobalMemory();
    win16::clock::useRealClock();
    layerStarted = false;
}

BOOL Win16IsStarted()
{
    return layerStarted ? TRUE : FALSE;
}

} // extern "C"
