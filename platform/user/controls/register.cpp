// Registration of the system's control classes: global classes found from any instance.
#include "user/controls/controls.h"
#include "user/window.h"

namespace win16::user {
namespace {

void registerControl(LPCSTR name, WNDPROC proc, UINT style, int background, HCURSOR cursor)
{
    WNDCLASS wc{};
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hCursor = cursor;
    // A class background may be a colour index plus one, since 0 means no brush; onEraseBackground
    // in DefWindowProc takes the one off again.
    wc.hbrBackground = static_cast<HBRUSH>(background + 1);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

} // namespace

void registerControlClasses()
{
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    registerControl("Static", controls::staticWindowProc(), 0, COLOR_BTNFACE, arrow);
    registerControl("Button", controls::buttonWindowProc(), 0, COLOR_BTNFACE, arrow);
    // Windows get double-click messages only if their class has CS_DBLCLKS; Static and Button are
    // registered without it.
    registerControl("Edit", controls::editWindowProc(), CS_DBLCLKS, COLOR_WINDOW, arrow);
    registerControl("ListBox", controls::listBoxWindowProc(), CS_DBLCLKS, COLOR_WINDOW, arrow);
}

} // namespace win16::user
