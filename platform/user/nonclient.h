// The window frame: where its parts lie, what a point hits, how it is drawn.
#pragma once

#include "user/window.h"

namespace win16::user {

// The parts of a window's frame, in coordinates relative to the window's top-left corner.
// Parts a window's style does not have are empty.
struct FrameLayout {
    int frame = 0; // thickness of the border, dialog frame or sizing frame
    RECT caption{};
    RECT sysBox{};
    RECT minBox{};
    RECT maxBox{};
    RECT closeBox{};
    RECT menuBar{};
    RECT vscroll{};
    RECT hscroll{};
    RECT client{};
};

int frameThickness(DWORD style, DWORD exStyle);
bool hasCaption(const Window& w);
FrameLayout frameLayout(const Window& w, int windowWidth, int windowHeight);
FrameLayout frameLayout(const Window& w);
// WM_NCHITTEST of DefWindowProc for a point in screen coordinates.
LRESULT hitTest(const Window& w, POINT screen);
// WM_NCPAINT of DefWindowProc; a caption button being pressed (HTMINBUTTON ...) shows sunken.
void paintFrame(Window& w, LRESULT pressed = HTNOWHERE);

} // namespace win16::user
