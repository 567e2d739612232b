// Fixture of the message-box and prompt tests: answers a box with a script of user steps and
// reads what the box showed while it was open.
#pragma once

#include "test_menus_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

class BoxTest : public ModalTest {
protected:
    struct Shown {
        HWND box = 0;
        std::string caption;
        RECT rect{};
        std::vector<std::string> statics; // texts of the static controls, in order
        std::vector<std::string> buttons;
        HICON icon = 0;
        bool ownerEnabled = true;
    };

    // Reads the box's controls and placement once it waits, then gives the user's answer.
    void lookThen(std::function<void()> answer, HWND owner = 0)
    {
        then([this, owner, answer] {
            shown.box = GetActiveWindow();
            shown.caption = textOf(shown.box);
            GetWindowRect(shown.box, &shown.rect);
            shown.ownerEnabled = owner ? IsWindowEnabled(owner) != 0 : true;
            for (HWND c : controls(shown.box, "Button"))
                shown.buttons.push_back(textOf(c));
            for (HWND c : controls(shown.box, "Static"))
                noteStatic(c);
            answer();
        });
    }

    static std::string textOf(HWND hwnd)
    {
        char text[256] = {};
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    // The box's controls of a class, ordered by where they lie: top to bottom, left to right.
    static std::vector<HWND> controls(HWND box, const std::string& cls)
    {
        std::vector<HWND> found;
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char name[16] = {};
            GetClassName(c, name, sizeof name);
            if (name == cls)
                found.push_back(c);
        }
        std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
            RECT ra;
            RECT rb;
            GetWindowRect(a, &ra);
            GetWindowRect(b, &rb);
            return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
        });
        return found;
    }

    // The centre of the box's button at a position, counted from the left.
    static POINT buttonCentre(std::size_t index)
    {
        const std::vector<HWND> buttons = controls(GetActiveWindow(), "Button");
        return index < buttons.size() ? centreOf(buttons[index]) : POINT{-1, -1};
    }

    Shown shown;

private:
    void noteStatic(HWND c)
    {
        if ((GetWindowLong(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            shown.icon = static_cast<HICON>(SendMessage(c, STM_GETICON, 0, 0));
        else
            shown.statics.push_back(textOf(c));
    }
};
