// A shown top-level window to hold common controls, and pixel helpers in a control's client
// coordinates.
#pragma once

#include "commctrl.h"
#include "layer_test.h"

#include <string>

// Puts a shown host window on the screen, creates status bars inside it, and reads their painted
// pixels back. SetUp has to have made parent before createBar is called, since the bar is its
// child. Pixel positions are converted from client to screen coordinates on every read, so pending
// paints must be pumped out before a colour is checked.
class ControlHostTest : public LayerTest {
protected:
    static constexpr int kParentWidth = 640;
    static constexpr int kParentHeight = 480;

    void SetUp() override
    {
        LayerTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked before going on.
        if (HasFatalFailure())
            return;
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "ControlHost";
        ASSERT_NE(RegisterClass(&wc), 0);
        // WS_CLIPCHILDREN keeps the host's own painting off the control whose pixels are read.
        parent = CreateWindow("ControlHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                              kParentWidth, kParentHeight, 0, 0, instance, nullptr);
        ASSERT_NE(parent, 0);
        pumpMessages();
    }

    HWND createBar(LPCSTR text = "", UINT id = 7)
    {
        return CreateStatusWindow(static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS), text, parent, id);
    }

    static COLORREF pixel(HWND hwnd, int x, int y)
    {
        POINT pt{x, y};
        ClientToScreen(hwnd, &pt);
        return Win16ScreenPixel(pt.x, pt.y);
    }

    // Pixels of a client rectangle whose colour differs from the given one.
    static int countOtherPixels(HWND hwnd, const RECT& r, COLORREF color)
    {
        int count = 0;
        // Right and bottom edges are excluded, so an empty rectangle counts 0.
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x)
                count += pixel(hwnd, x, y) != color ? 1 : 0;
        }
        return count;
    }

    // A window's rectangle in its parent's client coordinates.
    static RECT rectInParent(HWND hwnd)
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        POINT topLeft{r.left, r.top};
        POINT bottomRight{r.right, r.bottom};
        ScreenToClient(GetParent(hwnd), &topLeft);
        ScreenToClient(GetParent(hwnd), &bottomRight);
        return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    // Strips the one-pixel border: {0, 2, 120, 20} becomes {1, 3, 119, 19}.
    static RECT inside(const RECT& r) { return RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; }

    static COLORREF face() { return GetSysColor(COLOR_BTNFACE); }

    HWND parent = 0;
};

// Messages of the status window that carry a pointer in their long parameter.
inline LRESULT setParts(HWND bar, const int* edges, int count)
{
    return SendMessage(bar, SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(edges));
}

// The drawing type is ORed onto the part number: SBT_POPOUT | 1 gives part 1 a raised border.
inline LRESULT setText(HWND bar, WPARAM typeAndPart, LPCSTR text)
{
    return SendMessage(bar, SB_SETTEXT, typeAndPart, reinterpret_cast<LPARAM>(text));
}

inline std::string partText(HWND bar, int part)
{
    // The low word of the reply is the length without the null; the high word holds the drawing
    // type.
    std::string text(LOWORD(SendMessage(bar, SB_GETTEXTLENGTH, static_cast<WPARAM>(part), 0)), '\0');
    SendMessage(bar, SB_GETTEXT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
    return text;
}

inline RECT partRect(HWND bar, int part)
{
    RECT r{};
    SendMessage(bar, SB_GETRECT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(&r));
    return r;
}
