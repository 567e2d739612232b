// The library's frame: it announces itself to the layer, whose start-up registers its window
// classes for every program and whose shut-down removes them again.
#include "commctrl.h"
#include "commctrl/classes.h"
#include "win16host.h"

namespace commctrl {
namespace {

HINSTANCE self = 0;

int libMain(HINSTANCE instance, WORD, WORD, LPSTR)
{
    self = instance;
    return registerStatusBarClass(instance) && registerProgressClass(instance) ? 1 : 0;
}

int wep(int)
{
    unregisterProgressClass(self);
    unregisterStatusBarClass(self);
    self = 0;
    return 1;
}

const HMODULE registration =
    Win16RegisterLibrary("COMMCTRL", reinterpret_cast<const void*>(&libMain), libMain, wep);

} // namespace

bool registerGlobalClass(HINSTANCE instance, LPCSTR name, UINT style, WNDPROC proc)
{
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS | style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = name;
    return RegisterClass(&wc) != 0;
}

HINSTANCE libraryInstance()
{
    return self;
}

} // namespace commctrl

// The classes exist as soon as the library is loaded; nothing is left to initialise.
extern "C" void InitCommonControls() {}
