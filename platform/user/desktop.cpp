// The desktop window: it covers the screen behind every top-level window.
#include "gdi/framebuffer.h"
#include "user/rect_math.h"
#include "user/windows.h"
#include "win16.h"

namespace win16::user {
namespace {

// Static storage matters here: the desktop window keeps a pointer to this object for as long as it
// exists.
WindowClass desktopClass;
HWND desktopHandle = 0;

} // namespace

Window* desktop()
{
    return windowFromHandle(desktopHandle);
}

void createDesktop()
{
    desktopClass = WindowClass{};
    desktopClass.name = "#32769";
    desktopClass.proc = DefWindowProc;
    // A class background is a colour index plus one, since 0 means no background; paintDesktop
    // passes the plain index instead.
    desktopClass.background = COLOR_BACKGROUND + 1;
    Window* w = newWindow();
    if (!w)
        return;
    const auto& fb = gdi::screen();
    w->cls = &desktopClass;
    w->proc = DefWindowProc;
    w->style = WS_VISIBLE | WS_CLIPCHILDREN;
    w->rect = RECT{0, 0, fb.width, fb.height};
    w->client = RECT{0, 0, fb.width, fb.height};
    desktopHandle = w->handle;
    // Comes last, once the class, style and rectangles are filled in and the handle is stored.
    InvalidateRect(desktopHandle, nullptr, TRUE);
}

void destroyDesktop()
{
    if (desktopHandle)
        freeWindow(desktopHandle);
    desktopHandle = 0;
}

void paintDesktop()
{
    Window* d = desktop();
    if (!d || !d->updatePending)
        return;
    // Copied before the pending update is cleared below, because the fill still needs the
    // rectangle.
    RECT area = d->update;
    d->updatePending = false;
    d->erasePending = false;
    d->update = RECT{};
    HDC hdc = GetDC(desktopHandle);
    FillRect(hdc, &area, GetSysColorBrush(COLOR_BACKGROUND));
    ReleaseDC(desktopHandle, hdc);
}

} // namespace win16::user
