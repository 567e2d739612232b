// The message queue: order, filters, quit, the hook, and messages between tasks.
#include "message_test.h"

#include "user/task.h"

#include <cstdlib>

namespace {

// The two are adjacent and in rising order: kFirst to kSecond is a range holding both, and the
// reverse is an empty range.
constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;

// The tests put messages in through posts, sends, injected input and the virtual clock. They then
// check either what PeekMessage and GetMessage hand out or what the window's log recorded.
class Messages : public MessageTest {
protected:
    void SetUp() override
    {
        MessageTest::SetUp();
        hwnd = makeWindow(RECT{100, 100, 300, 250});
        log.clear();
    }

    // Takes and dispatches messages one by one, returning what was taken.
    static std::vector<MSG> takeAll()
    {
        std::vector<MSG> taken;
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            // Copied before dispatching, so the list shows the order of taking, whatever the
            // window procedure does.
            taken.push_back(msg);
            TranslateMessage(&msg);
            // Dispatching is also what ends the loop: WM_PAINT keeps being returned until the
            // window's invalid area is validated.
            DispatchMessage(&msg);
        }
        return taken;
    }

    // Keeps order and duplicates and drops other messages, so that unrelated traffic does not
    // disturb a comparison.
    static std::vector<UINT> kinds(const std::vector<MSG>& messages, std::initializer_list<UINT> wanted)
    {
        std::vector<UINT> out;
        for (const MSG& m : messages)
            if (std::find(wanted.begin(), wanted.end(), m.message) != wanted.end())
                out.push_back(m.message);
        return out;
    }

    HWND hwnd = 0;
};

TEST_F(Messages, TakesPostedThenInputThenPaintThenTimer)
{
    // The four sources are made ready in the reverse of the expected order, so the result can come
    // only from their priority and not from arrival.
    SetTimer(hwnd, 1, 10, nullptr);
    Win16AdvanceClock(20);
    InvalidateRect(hwnd, nullptr, TRUE);
    Win16InjectMouseMove(150, 150);
    PostMessage(hwnd, kFirst, 0, 0);

    auto taken = takeAll();
    EXPECT_EQ(kinds(taken, {kFirst, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}),
              (std::vector<UINT>{kFirst, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
}

TEST_F(Messages, SentMessageRunsBeforeWaitingPostedOnes)
{
    PostMessage(hwnd, kFirst, 0, 0);
    EXPECT_EQ(SendMessage(hwnd, kSecond, 0, 0), 0);
    // Only the sent message has run at this point; the posted one waits for the pump although it
    // was made earlier.
    ASSERT_EQ(logged({kFirst, kSecond}).size(), 1u);
    pumpMessages();
    EXPECT_EQ(kindsOf(logged({kFirst, kSecond})), (std::vector<UINT>{kSecond, kFirst}));
}

TEST_F(Messages, SendMessageReturnsTheProcedureResult)
{
    reaction = [](HWND, UINT msg, WPARAM w, LPARAM l) -> LRESULT { return msg == kFirst ? w + l : 0; };
    EXPECT_EQ(SendMessage(hwnd, kFirst, 40, 2), 42);
    // No window has this handle, so the procedure is not reached and the result is 0 instead of
    // 42.
    EXPECT_EQ(SendMessage(0x7777, kFirst, 40, 2), 0);
}

TEST_F(Messages, PeekNoRemoveLeavesTheMessage)
{
    PostMessage(hwnd, kFirst, 7, 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, kFirst);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kFirst);
    EXPECT_EQ(msg.wParam, 7);
    // The removing peek returned the very message the first peek had left, so none remains.
    EXPECT_FALSE(PeekMessage(&msg, 0, kFirst, kFirst, PM_REMOVE));
}

TEST_F(Messages, FiltersByWindowAndRange)
{
    // The wParam values 1 to 3 tell the messages apart. They are taken out of posting order, each
    // by a filter that has to pass over others still waiting.
    HWND other = makeWindow(RECT{400, 100, 500, 200});
    PostMessage(other, kFirst, 0, 0);
    PostMessage(hwnd, kFirst, 1, 0);
    PostMessage(hwnd, kSecond, 2, 0);
    PostMessage(0, kSecond, 3, 0);

    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, hwnd, kSecond, kSecond, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2);
    // A range of 0 to 0 means no limit on the message number.
    ASSERT_TRUE(PeekMessage(&msg, hwnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1);
    // The message posted to window 0 still waits, but a filter naming a window does not match it.
    EXPECT_FALSE(PeekMessage(&msg, hwnd, kFirst, kSecond, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(&msg, 0, kSecond, kSecond, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, 0);
    EXPECT_EQ(msg.wParam, 3);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
}

TEST_F(Messages, PostingToAWindowThatIsGoneFails)
{
    EXPECT_FALSE(PostMessage(0x7777, kFirst, 0, 0));
    PostMessage(hwnd, kFirst, 0, 0);
    DestroyWindow(hwnd);
    MSG msg;
    // Destroying the window discards what was posted to it, so its message is no longer found.
    EXPECT_FALSE(PeekMessage(&msg, 0, kFirst, kFirst, PM_REMOVE));
    EXPECT_FALSE(PostMessage(hwnd, kFirst, 0, 0));
}

TEST_F(Messages, StampsTimeAndCursorPosition)
{
    Win16InjectMouseMove(120, 130);
    pumpMessages();
    // The clock moves after the mouse does, so the time must come from the post and the position
    // from the last cursor place.
    Win16AdvanceClock(25);
    PostMessage(hwnd, kFirst, 0, 0);
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, 0, kFirst, kFirst, PM_REMOVE));
    EXPECT_EQ(msg.time, GetCurrentTime());
    EXPECT_EQ(msg.pt.x, 120);
    EXPECT_EQ(msg.pt.y, 130);
    EXPECT_EQ(GetMessageTime(), msg.time);
    // x is in the low word and y in the high word: 130 * 65536 + 120 = 8519800.
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(120, 130)));

    Win16AdvanceClock(10);
    PostMessage(hwnd, kFirst, 0, 0);
    // WaitMessage returns because a message is there, but leaves it in the queue, so the time of
    // the last taken message stands.
    WaitMessage();
    EXPECT_EQ(GetMessageTime(), msg.time) << "only a message taken counts";
}

TEST_F(Messages, GetMessageEndsWithQuitAfterPostedMessages)
{
    PostMessage(hwnd, kFirst, 0, 0);
    PostQuitMessage(3);
    MSG msg{};
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, kFirst);
    // WM_QUIT is held back until the posted message is gone. It makes GetMessage return FALSE,
    // with the exit code 3 in wParam.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    // The quit is delivered once; the queue is empty afterwards.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
}

TEST_F(Messages, GetMessageOnTheVirtualClockMovesTimeToTheNextTimer)
{
    const DWORD start = GetCurrentTime();
    SetTimer(hwnd, 5, 200, nullptr);
    MSG msg{};
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 5);
    // With nothing else to deliver, the clock jumps the full 200 to the timer's due time instead
    // of really waiting.
    EXPECT_EQ(GetCurrentTime(), start + 200);
}

TEST_F(Messages, GetMessageAsksTheIdleProcedureForInput)
{
    struct Context {
        HWND hwnd;
        int calls;
    } context{hwnd, 0};
    // The procedure is a plain function pointer, so its state travels through the void pointer.
    // One call is enough, since the message it posts ends the wait.
    Win16SetIdleProc(
        [](void* p) {
            auto* c = static_cast<Context*>(p);
            ++c->calls;
            PostMessage(c->hwnd, kSecond, 9, 0);
        },
        &context);
    MSG msg{};
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, kSecond);
    EXPECT_EQ(context.calls, 1);
    // Must be unset before the test returns, because the context it points to is a local variable.
    Win16SetIdleProc(nullptr, nullptr);
}

TEST_F(Messages, AnEmptyPeekGivesTheIdleProcedureItsTurn)
{
    Win16SetIdleProc([](void* p) { PostMessage(*static_cast<HWND*>(p), kSecond, 0, 0); }, &hwnd);
    MSG msg{};
    // The idle procedure posts during this call, yet the call still reports an empty queue; the
    // message is found by the next peek.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kSecond);
    Win16SetIdleProc(nullptr, nullptr);
}

TEST_F(Messages, GetMessageWithNothingToWaitForStopsWithAnError)
{
    // Without a message, a timer or an idle procedure the wait could never end, so the process
    // exits. EXPECT_EXIT runs the block in a child process and matches the text against its error
    // output.
    EXPECT_EXIT(
        {
            MSG msg;
            GetMessage(&msg, 0, 0, 0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "no timer is set");
}

TEST_F(Messages, DispatchCallsTheTimerProcedureOnlyForALiveTimer)
{
    // Static because a TIMERPROC cannot carry captures. It is reset below since its value outlives
    // one run of the test.
    static int procCalls;
    procCalls = 0;
    auto proc = [](HWND, UINT, UINT, DWORD) { ++procCalls; };
    SetMessageHook(logHook, WM_TIMER, WM_TIMER);
    SetTimer(hwnd, 2, 10, proc);
    advance(10);
    EXPECT_EQ(procCalls, 1);
    auto timers = logged({WM_TIMER}, hwnd);
    ASSERT_EQ(timers.size(), 1u) << "a timer with a procedure does not reach the window";
    EXPECT_TRUE(timers[0].fromHook) << "but the hook sees it";
    SetMessageHook(nullptr, 0, 0);

    KillTimer(hwnd, 2);
    // For WM_TIMER the lParam holds the procedure's address. The timer has been killed, so the
    // address must not be called although it is a real function.
    MSG forged{hwnd, WM_TIMER, 2, reinterpret_cast<LPARAM>(static_cast<TIMERPROC>(proc)), 0, {}};
    DispatchMessage(&forged);
    EXPECT_EQ(procCalls, 1);
    // One entry is the hook's from the live timer, the other the window procedure's from this
    // message.
    EXPECT_EQ(logged({WM_TIMER}, hwnd).size(), 2u) << "the forged message goes to the window";
}

class Hook : public Messages {};

TEST_F(Hook, SeesSentAndPostedMessagesBeforeTheProcedure)
{
    ASSERT_TRUE(SetMessageHook(logHook, 0, 0xFFFF));
    SendMessage(hwnd, kFirst, 1, 0);
    PostMessage(hwnd, kSecond, 2, 0);
    pumpMessages();

    auto seen = logged({kFirst, kSecond});
    // Two messages, each logged once by the hook and once by the procedure, in that order.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].fromHook);
    EXPECT_EQ(seen[0].message, kFirst);
    EXPECT_FALSE(seen[1].fromHook);
    EXPECT_EQ(seen[1].message, kFirst);
    EXPECT_TRUE(seen[2].fromHook);
    EXPECT_EQ(seen[2].message, kSecond);
    EXPECT_FALSE(seen[3].fromHook);
}

TEST_F(Hook, SeesOnlyItsRangeAndEveryWindowOfTheProgram)
{
    HWND child = makeWindow(RECT{10, 10, 50, 50}, WS_CHILD, hwnd);
    SetMessageHook(logHook, kSecond, kSecond);
    SendMessage(child, kFirst, 0, 0);
    SendMessage(child, kSecond, 0, 0);
    PostMessage(hwnd, kSecond, 0, 0);
    pumpMessages();

    std::vector<std::pair<HWND, UINT>> hooked;
    for (const LoggedMessage& m : log)
        if (m.fromHook)
            hooked.emplace_back(m.hwnd, m.message);
    // The sent message comes first because it runs at once. One hook covers both the child and its
    // parent.
    EXPECT_EQ(hooked, (std::vector<std::pair<HWND, UINT>>{{child, kSecond}, {hwnd, kSecond}}));
}

TEST_F(Hook, CanBeRemovedAndRefusesAnEmptyRange)
{
    // The lower bound lies above the upper one.
    EXPECT_FALSE(SetMessageHook(logHook, kSecond, kFirst));
    SetMessageHook(logHook, 0, 0xFFFF);
    SetMessageHook(nullptr, 0, 0);
    SendMessage(hwnd, kFirst, 0, 0);
    EXPECT_EQ(logged({kFirst}).size(), 1u);
    EXPECT_FALSE(logged({kFirst})[0].fromHook);
}

// A system program's task with one window, as WinExec makes it.
class Tasks : public Messages {
protected:
    void SetUp() override
    {
        Messages::SetUp();
        other = win16::user::createTask(instance);
        // The scope makes the new task current until SetUp returns. The window and the hook made
        // below therefore belong to that task, while the tests themselves run in the program's
        // own.
        win16::user::TaskScope scope(other);
        otherWindow = makeWindow(RECT{500, 300, 600, 400});
        SetMessageHook(logHook, kFirst, kSecond);
        log.clear();
    }

    win16::user::Task* other = nullptr;
    HWND otherWindow = 0;
};

TEST_F(Tasks, SendRunsAtOnceInTheReceivingTask)
{
    win16::user::Task* seenTask = nullptr;
    BOOL seenInSend = FALSE;
    reaction = [&](HWND h, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == kFirst && h == otherWindow) {
            // Recorded inside the procedure, because the task switch lasts only as long as the
            // send; the checks after it expect the program's task again.
            seenTask = win16::user::currentTask();
            seenInSend = InSendMessage();
        }
        return 0;
    };
    SendMessage(otherWindow, kFirst, 0, 0);
    EXPECT_EQ(seenTask, other);
    EXPECT_TRUE(seenInSend);
    EXPECT_NE(win16::user::currentTask(), other);
    EXPECT_FALSE(InSendMessage());

    // Preset to the wrong answer, so the check fails if the reaction never runs.
    seenInSend = TRUE;
    reaction = [&](HWND, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == kFirst)
            seenInSend = InSendMessage();
        return 0;
    };
    SendMessage(hwnd, kFirst, 0, 0);
    EXPECT_FALSE(seenInSend) << "a send within the task is no inter-task send";
}

TEST_F(Tasks, PostedMessagesWaitUntilTheProgramYields)
{
    win16::user::Task* seenTask = nullptr;
    reaction = [&](HWND h, UINT msg, WPARAM, LPARAM) -> LRESULT {
        if (msg == kSecond && h == otherWindow)
            seenTask = win16::user::currentTask();
        return 0;
    };
    PostMessage(otherWindow, kSecond, 0, 0);
    MSG msg;
    // PM_NOYIELD keeps the other task from running, so its message stays waiting.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD));
    EXPECT_TRUE(logged({kSecond}).empty());

    // Still FALSE, as the program's own queue is empty, but this peek yields and the other task
    // handles its message meanwhile.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(seenTask, other);
}

TEST_F(Tasks, EachTaskHasItsOwnHook)
{
    // Static because the hook is a plain function and cannot capture a local.
    static std::vector<HWND> programHooked;
    programHooked.clear();
    SetMessageHook([](HWND h, UINT, WPARAM, LPARAM) { programHooked.push_back(h); }, 0, 0xFFFF);
    SendMessage(otherWindow, kFirst, 0, 0);
    SendMessage(hwnd, kFirst, 0, 0);
    EXPECT_EQ(programHooked, std::vector<HWND>{hwnd});
    const auto seen = logged({kFirst}, otherWindow);
    // The hook set in SetUp and the procedure each log the message; the program's new hook neither
    // replaces the other task's nor sees its windows.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].fromHook) << "the system program's own hook";
}

TEST_F(Tasks, RunPendingServesEveryTask)
{
    PostMessage(otherWindow, kFirst, 0, 0);
    InvalidateRect(otherWindow, nullptr, TRUE);
    Win16RunPending();
    EXPECT_EQ(logged({kFirst}, otherWindow).size(), 2u) << "the hook and the procedure";
    // WM_PAINT lies outside the hook's range of kFirst to kSecond, so only the procedure logs it.
    EXPECT_EQ(logged({WM_PAINT}, otherWindow).size(), 1u);
}

} // namespace
