// Test fixture: a fresh headless layer on a virtual clock for every test.
#pragma once

#include "win16.h"
#include "win16host.h"

#include <gtest/gtest.h>

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HINSTANCE instance = 0;

    // Moves the virtual clock and lets every task handle what became due.
    static void advance(DWORD ms);
    // Mouse and keyboard input as a user gives it, in screen coordinates.
    static void click(int x, int y, Win16Button button = Win16Button::Left);
    static void pressKey(WPARAM vk);
    // Queues a key's press and release, while another key is held when held is not 0
    // (Alt+F4, Shift+Tab), without dispatching anything: a modal loop takes them.
    static void injectKey(WPARAM vk, WPARAM held = 0);
    // Takes and dispatches the test task's queued messages until none is left.
    static void pumpMessages();
};
