// Timers on the virtual clock: due times, coalescing, replacing, killing.
#include "message_test.h"

namespace {

// Checks SetTimer and KillTimer on a virtual clock that the tests move with advance, so due times
// can be tested to the millisecond. ticks counts the logged WM_TIMER messages of one id for the
// window, and because no test clears the log midway, its counts add up over a test.
class Timers : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        hwnd = makeWindow(RECT{100, 100, 300, 250});
        log.clear();
    }

    size_t ticks(UINT id) const
    {
        size_t n = 0;
        for (const LoggedMessage& m : logged({WM_TIMER}, hwnd))
            n += m.wParam == id ? 1 : 0;
        return n;
    }

    HWND hwnd = 0;
};

TEST_F(Timers, FiresEachPeriodOnTheVirtualClock)
{
    EXPECT_EQ(SetTimer(hwnd, 7, 50, nullptr), 7);
    advance(49);
    EXPECT_EQ(ticks(7), 0u);
    advance(1);
    EXPECT_EQ(ticks(7), 1u);
    advance(49);
    EXPECT_EQ(ticks(7), 1u);
    advance(1);
    EXPECT_EQ(ticks(7), 2u);
}

TEST_F(Timers, ALateTimerGivesOneMessage)
{
    SetTimer(hwnd, 1, 50, nullptr);
    // Twenty periods of 50 pass at once but leave a single message; the next comes one period
    // later, with no backlog.
    advance(1000);
    EXPECT_EQ(ticks(1), 1u);
    advance(50);
    EXPECT_EQ(ticks(1), 2u);
}

TEST_F(Timers, SettingTheSameIdAgainReplacesTheTimer)
{
    SetTimer(hwnd, 1, 50, nullptr);
    SetTimer(hwnd, 1, 200, nullptr);
    // The old period would have fired by 100; the new one is due at 200.
    advance(100);
    EXPECT_EQ(ticks(1), 0u);
    advance(100);
    EXPECT_EQ(ticks(1), 1u);
}

TEST_F(Timers, KillTimerStopsItAndDropsNothingElse)
{
    SetTimer(hwnd, 1, 50, nullptr);
    SetTimer(hwnd, 2, 50, nullptr);
    EXPECT_TRUE(KillTimer(hwnd, 1));
    EXPECT_FALSE(KillTimer(hwnd, 1));
    EXPECT_FALSE(KillTimer(hwnd, 99));
    advance(50);
    EXPECT_EQ(ticks(1), 0u);
    EXPECT_EQ(ticks(2), 1u);
}

TEST_F(Timers, AWindowlessTimerCallsItsProcedureWithItsOwnId)
{
    // A lambda that converts to a plain procedure pointer cannot capture, so the list is static
    // and must be emptied on each run.
    static std::vector<UINT> calls;
    calls.clear();
    UINT id = SetTimer(0, 0, 30, [](HWND h, UINT msg, UINT idEvent, DWORD) {
        if (h == 0 && msg == WM_TIMER)
            calls.push_back(idEvent);
    });
    ASSERT_NE(id, 0);
    UINT second = SetTimer(0, 0, 30, [](HWND, UINT, UINT, DWORD) {});
    EXPECT_NE(second, id);
    advance(30);
    EXPECT_EQ(calls, std::vector<UINT>{id});
    EXPECT_TRUE(KillTimer(0, id));
}

TEST_F(Timers, DestroyingTheWindowEndsItsTimers)
{
    SetTimer(hwnd, 1, 50, nullptr);
    DestroyWindow(hwnd);
    EXPECT_FALSE(KillTimer(hwnd, 1));
}

TEST_F(Timers, ProgramsThatSetTimersWithoutEndGetZero)
{
    std::vector<UINT> ids;
    for (UINT id = SetTimer(0, 0, 50, nullptr); id != 0; id = SetTimer(0, 0, 50, nullptr)) {
        ids.push_back(id);
        // Ends the test if the supply of timers does not run out.
        ASSERT_LT(ids.size(), 0x10000u);
    }
    EXPECT_GE(ids.size(), 32u);
    EXPECT_EQ(SetTimer(hwnd, 1, 50, nullptr), 0);
    ASSERT_TRUE(KillTimer(0, ids[5]));
    // One freed place is enough for a new timer, even one of another window.
    EXPECT_EQ(SetTimer(hwnd, 1, 50, nullptr), 1);
    EXPECT_EQ(SetTimer(hwnd, 1, 60, nullptr), 1) << "replacing a timer takes no further place";
}

TEST_F(Timers, SetTimerForAWindowThatDoesNotExistFails)
{
    EXPECT_EQ(SetTimer(0x7777, 1, 50, nullptr), 0);
}

} // namespace
