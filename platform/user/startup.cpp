// USER's start-up and shut-down: the desktop, the system classes and the message system.
#include "kernel/lifecycle.h"
#include "kernel/modules.h"
#include "user/classes.h"
#include "user/menubar.h"
#include "user/task.h"
#include "user/windows.h"
#include "win16.h"

namespace win16::user {
namespace {

void destroyAllWindows()
{
    std::vector<HWND> windows = topLevelWindows();
    for (HWND h : windows)
        DestroyWindow(h);
    for (HWND h : allWindows())
        if (windowFromHandle(h) != desktop())
            DestroyWindow(h);
}

} // namespace

void startup()
{
    startMessaging(kernel::programInstance());
    createDesktop();
    registerControlClasses();
}

void shutdown()
{
    destroyAllWindows();
    shutdownMenus();
    destroyDesktop();
    topLevelWindows().clear();
    dropAllClasses();
    resetDefaultPlacement();
    stopMessaging();
}

} // namespace win16::user
