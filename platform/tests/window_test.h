// Fixture of the window tests: logged windows (see message_test.h) and screen-pixel helpers.
#pragma once

#include "message_test.h"

class WindowTest : public MessageTest {
protected:
    static constexpr COLORREF kDesktopColor = RGB(0, 128, 128);

    // A class description of this test's instance; DefWindowProc unless another procedure is given.
    WNDCLASS plainClass(LPCSTR name, WNDPROC proc = DefWindowProc) const
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = proc;
        wc.hInstance = instance;
        wc.lpszClassName = name;
        return wc;
    }

    static RECT windowRect(HWND hwnd)
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        return r;
    }

    static RECT clientRect(HWND hwnd)
    {
        RECT r;
        GetClientRect(hwnd, &r);
        return r;
    }

    static POINT clientOrigin(HWND hwnd)
    {
        POINT p{0, 0};
        ClientToScreen(hwnd, &p);
        return p;
    }

    // Fills a window's client area through GetDC, as a program draws outside WM_PAINT.
    static void fillClient(HWND hwnd, COLORREF color)
    {
        HDC dc = GetDC(hwnd);
        HBRUSH brush = CreateSolidBrush(color);
        RECT r = clientRect(hwnd);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, dc);
    }

    static void drag(POINT from, POINT to)
    {
        Win16InjectMouseMove(from.x, from.y);
        Win16InjectButton(Win16Button::Left, TRUE);
        Win16InjectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        Win16InjectMouseMove(to.x, to.y);
        Win16InjectButton(Win16Button::Left, FALSE);
        pumpMessages();
    }
};

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}
