/*
 * Gives each test a freshly started layer and simulated input, with injected events and clock
 * steps followed by a pump so their messages are handled before the test goes on.
 */
#include "layer_test.h"

#include <cstdlib>

void LayerTest::SetUp()
{
    // Must come before Win16Startup, which reads the environment; the final 1 overrides a value
    // already set.
    setenv("WIN16_DRIVER", "headless", 1);
    Win16UseVirtualClock(1000);
    instance = Win16Startup("/proc/self/exe");
    ASSERT_NE(instance, 0);
}

void LayerTest::TearDown()
{
    Win16Shutdown();
}

void LayerTest::advance(DWORD ms)
{
    Win16AdvanceClock(ms);
    pumpMessages();
}

void LayerTest::click(int x, int y, Win16Button button)
{
    Win16InjectMouseMove(x, y);
    Win16InjectButton(button, TRUE);
    Win16InjectButton(button, FALSE);
    pumpMessages();
}

void LayerTest::pressKey(WPARAM vk)
{
    injectKey(vk);
    pumpMessages();
}

void LayerTest::injectKey(WPARAM vk, WPARAM held)
{
    // The held key goes down first and up last, enclosing the other key's press and release.
    if (held)
        Win16InjectKey(held, TRUE);
    Win16InjectKey(vk, TRUE);
    Win16InjectKey(vk, FALSE);
    if (held)
        Win16InjectKey(held, FALSE);
}

void LayerTest::pumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    Win16RunPending();
}
