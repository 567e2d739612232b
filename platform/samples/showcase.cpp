// The showcase program of the window layer: every control, a menu bar and message boxes.
#include "showcase_ui.h"

int WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    const Showcase s = createShowcase(hInstance);
    if (!s.main)
        return 1;
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        if (IsWindow(s.dialog) && IsDialogMessage(s.dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
