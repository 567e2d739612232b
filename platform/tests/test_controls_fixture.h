// Fixture for the control-class tests: a parent window at the screen's top-left corner that
// records the WM_COMMAND notifications of its controls, and input helpers in its coordinates.
#pragma once

#include "layer_test.h"

#include <functional>
#include <string>
#include <vector>

// Puts a control under test into a popup parent whose window procedure appends each WM_COMMAND it
// receives to a shared list, so a test can drive the control and then read what it reported. SetUp
// empties the list and creates the parent, and control() needs that parent to exist. The input
// helpers turn client coordinates into screen coordinates, inject the input and pump messages
// before they return. The list is static because the window procedure has no fixture object to
// reach.
struct Notification {
    WORD id;
    HWND control;
    WORD code;

    bool operator==(const Notification&) const = default;
};

class ControlsTest : public LayerTest {
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        // Static data outlives the fixture object, so without this a test would count the previous
        // test's notifications.
        notifications.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = parentProc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "ControlsParent";
        ASSERT_NE(RegisterClass(&wc), 0);
        // A borderless popup at 0,0 makes the parent's client coordinates equal to screen
        // coordinates.
        parent = CreateWindow("ControlsParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, 0, 0, instance, nullptr);
        ASSERT_NE(parent, 0);
        pumpMessages();
    }

    HWND parent = 0;
    static inline std::vector<Notification> notifications;

    static LRESULT parentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        // The 16-bit packing: wParam is the identifier, the low word of lParam the control's
        // handle and the high word the notification code.
        if (msg == WM_COMMAND)
            notifications.push_back(Notification{wParam, static_cast<HWND>(LOWORD(lParam)), HIWORD(lParam)});
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }

    // The rectangle holds edges in the parent's client area, so {10, 10, 210, 110} gives a window
    // of 200 by 100.
    HWND control(const char* cls, const char* text, DWORD style, RECT r, WORD id)
    {
        HWND hwnd = CreateWindow(cls, text, style | WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, parent, id, instance, nullptr);
        EXPECT_NE(hwnd, 0);
        pumpMessages();
        return hwnd;
    }

    // The notifications with this code, in order.
    static std::vector<Notification> withCode(WORD code)
    {
        std::vector<Notification> out;
        for (const Notification& n : notifications)
            if (n.code == code)
                out.push_back(n);
        return out;
    }

    static POINT screenPoint(HWND hwnd, int x, int y)
    {
        POINT pt{x, y};
        ClientToScreen(hwnd, &pt);
        return pt;
    }

    // Mouse input at a point of a window's client area.
    static void clickIn(HWND hwnd, int x, int y)
    {
        POINT pt = screenPoint(hwnd, x, y);
        click(pt.x, pt.y);
    }
    // Leaves the button down; moveIn() then drags, and release() ends the press.
    static void pressIn(HWND hwnd, int x, int y)
    {
        POINT pt = screenPoint(hwnd, x, y);
        Win16InjectMouseMove(pt.x, pt.y);
        Win16InjectButton(Win16Button::Left, TRUE);
        pumpMessages();
    }
    static void moveIn(HWND hwnd, int x, int y)
    {
        POINT pt = screenPoint(hwnd, x, y);
        Win16InjectMouseMove(pt.x, pt.y);
        pumpMessages();
    }
    static void release()
    {
        Win16InjectButton(Win16Button::Left, FALSE);
        pumpMessages();
    }

    static void type(const char* text)
    {
        Win16InjectText(text);
        pumpMessages();
    }
    // A key pressed while a modifier (VK_SHIFT, VK_CONTROL) is held.
    static void pressWith(WPARAM modifier, WPARAM vk, int times = 1)
    {
        // The modifier goes down before the first repeat and up after the last, so it covers them
        // all.
        Win16InjectKey(modifier, TRUE);
        for (int i = 0; i < times; ++i) {
            Win16InjectKey(vk, TRUE);
            Win16InjectKey(vk, FALSE);
        }
        Win16InjectKey(modifier, FALSE);
        pumpMessages();
    }
    static void pressTimes(WPARAM vk, int times)
    {
        for (int i = 0; i < times; ++i)
            pressKey(vk);
    }

    static std::string text(HWND hwnd)
    {
        char buffer[1024] = {};
        GetWindowText(hwnd, buffer, sizeof buffer);
        return buffer;
    }
};
