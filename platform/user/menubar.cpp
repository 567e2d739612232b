#include "user/menubar.h"

namespace win16::user {

int menuBarHeight(const Window&, int) { return 0; }
void drawMenuBar(HDC, const Window&, const RECT&) {}
void trackMenuBarMouse(HWND, POINT) {}
void trackSystemMenu(HWND) {}
void trackMenuKey(HWND, WPARAM) {}
void releaseWindowMenus(Window&) {}

} // namespace win16::user
