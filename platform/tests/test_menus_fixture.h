// Fixture of the menu, dialog and message-box tests: logged windows (message_test.h) and input
// that a script gives whenever a modal loop waits, one step per wait.
#pragma once

#include "message_test.h"

#include <deque>
#include <functional>

class ModalTest : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        steps.clear();
        Win16SetIdleProc(runStep, nullptr);
    }

    void TearDown() override
    {
        Win16SetIdleProc(nullptr, nullptr);
        steps.clear();
        MessageTest::TearDown();
    }

    // The next thing the user does once a modal loop waits.
    static void then(std::function<void()> step) { steps.push_back(std::move(step)); }
    static bool allStepsTaken() { return steps.empty(); }

    static void tap(WPARAM vk) { injectKey(vk); }
    // A key pressed while another is held (Alt+F4, Shift+Tab).
    static void chord(WPARAM held, WPARAM vk) { injectKey(vk, held); }
    static void clickAt(POINT pt)
    {
        Win16InjectMouseMove(pt.x, pt.y);
        Win16InjectButton(Win16Button::Left, TRUE);
        Win16InjectButton(Win16Button::Left, FALSE);
    }
    static POINT centreOf(HWND hwnd)
    {
        RECT r;
        GetWindowRect(hwnd, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // A message loop of the program's kind: the dialog's keys through IsDialogMessage.
    static void pumpDialog(HWND hDlg)
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            if (!IsDialogMessage(hDlg, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }

private:
    static inline std::deque<std::function<void()>> steps;

    static void runStep(void*)
    {
        if (steps.empty())
            return;
        std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        step();
    }
};
