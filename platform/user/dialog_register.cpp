/*
 * Registers a window class by name unless GetClassInfo already finds it, so callers may ask before
 * each use without registering it twice.
 */
#include "user/dialog_register.h"

namespace win16::user {

void ensureSystemClass(LPCSTR name, WNDPROC proc, int cbWndExtra, HBRUSH background, UINT style)
{
    WNDCLASS existing{};
    if (GetClassInfo(0, name, &existing))
        return;
    WNDCLASS wc{};
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = cbWndExtra;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace win16::user
