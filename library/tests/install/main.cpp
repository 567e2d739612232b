// A program built against the installed KELTARIS: lays out a bar and reads it back.
#include <keltaris.h>
#include <win16.h>
#include <win16host.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

int main(int, char** argv)
{
    // The driver is chosen before Win16Startup, so that the layer finds the setting when it
    // starts.
    setenv("WIN16_DRIVER", "headless", 1);
    const HINSTANCE instance = Win16Startup(argv[0]);
    if (!instance)
        return 1;
    WNDCLASS wc{};
    wc.lpfnWndProc = parentProc;
    wc.hInstance = instance;
    wc.lpszClassName = "InstalledParent";
    RegisterClass(&wc);
    const HWND parent = CreateWindow("InstalledParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 200, 0, 0, instance,
                                     nullptr);
    const auto bar = static_cast<HWND>(KLX_SET(parent, 2, 0x0464, 5, 0, 0, "L_D_48_one,L_U_32._two,L_D_E_three,"));
    // Position 1 is the right edge of field 0, 48 here. A null bar ends the chain before any
    // query, and the outcome is kept in ok because the bar is freed before it is reported.
    const bool ok = bar != 0 && KLX_FIELDCOUNT(bar) == 3 && KLX_FIELDPOS(bar, 1) == 48 &&
                    std::strcmp(reinterpret_cast<const char*>(KLX_TEXTGET(bar, 2)), "three") == 0;
    KLX_FREE(bar);
    Win16Shutdown();
    std::puts(ok ? "installed KELTARIS works" : "installed KELTARIS gave wrong results");
    // The exit status carries the result, so a script can run this as a check.
    return ok ? 0 : 1;
}
