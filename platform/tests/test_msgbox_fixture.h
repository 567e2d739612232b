// Fixture of the message-box and prompt tests: answers a box with a script of user steps and
// reads what the box showed while it was open.
#pragma once

#include "test_menus_fixture.h"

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
            for (HWND c = GetWindow(shown.box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                noteControl(c);
            answer();
        });
    }

    static std::string textOf(HWND hwnd)
    {
        char text[256] = {};
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    // The centre of the box's button at a position, counted from the left.
    static POINT buttonCentre(std::size_t index)
    {
        std::vector<HWND> buttons;
        for (HWND c = GetWindow(GetActiveWindow(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[16] = {};
            GetClassName(c, cls, sizeof cls);
            if (std::string(cls) == "Button")
                buttons.insert(buttons.begin(), c);
        }
        return index < buttons.size() ? centreOf(buttons[index]) : POINT{-1, -1};
    }

    Shown shown;

private:
    // Children are listed topmost first: the last created comes first, so insert at the front.
    void noteControl(HWND c)
    {
        char cls[16] = {};
        GetClassName(c, cls, sizeof cls);
        if (std::string(cls) == "Button") {
            shown.buttons.insert(shown.buttons.begin(), textOf(c));
        } else if ((GetWindowLong(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            shown.icon = static_cast<HICON>(SendMessage(c, STM_GETICON, 0, 0));
        } else {
            shown.statics.insert(shown.statics.begin(), textOf(c));
        }
    }
};
