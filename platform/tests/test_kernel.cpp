// KERNEL: handles, global memory, modules, version, clock, current directory, WinExec.
#include "layer_test.h"
#include "support/testlib.h"

#include "kernel/handles.h"
#include "kernel/modules.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

using KernelTest = LayerTest;

// A handle is good only for the kind it was made with. After it is freed, a lookup gives null and
// not whatever object is stored next.
TEST_F(KernelTest, HandlesAreTaggedAndStaleOnesRefused)
{
    // The table is only asked to give the pointer back, so the address of a plain int serves for
    // every kind.
    int object = 0;
    HANDLE h = win16::handleAlloc(win16::HandleKind::Brush, &object);
    ASSERT_GE(h, win16::kFirstHandle);
    EXPECT_EQ(win16::handleGet(h, win16::HandleKind::Brush), &object);
    EXPECT_EQ(win16::handleGet(h, win16::HandleKind::Font), nullptr);
    win16::handleFree(h);
    EXPECT_EQ(win16::handleGet(h, win16::HandleKind::Brush), nullptr);
    win16::handleFree(h); // a second free of a stale handle is harmless

    // Freed values come back only after the rest of the table was used.
    std::set<HANDLE> seen;
    for (int i = 0; i < 200; ++i) {
        HANDLE n = win16::handleAlloc(win16::HandleKind::Pen, &object);
        // Quick reuse would let a stale handle reach a new object of the same kind, which the kind
        // check could not catch.
        EXPECT_NE(n, h);
        seen.insert(n);
    }
    for (HANDLE n : seen)
        win16::handleFree(n);
}

// WinExec returns either an instance handle or an error code below 32 in the same value, so a real
// handle must never be that small.
TEST_F(KernelTest, SmallValuesAreNeverHandles)
{
    for (HANDLE small : {HANDLE{0}, HANDLE{1}, HANDLE{10}, HANDLE{16}, HANDLE{0x1F}}) {
        EXPECT_EQ(IsWindow(small), FALSE) << small;
        EXPECT_EQ(GlobalSize(small), 0u) << small;
        EXPECT_EQ(GlobalLock(small), nullptr) << small;
    }
}

TEST_F(KernelTest, GlobalMemoryLocksCountAndZeroInit)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 10);
    ASSERT_NE(h, 0);
    EXPECT_EQ(GlobalSize(h), 10u);
    auto* first = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(first[i], 0);
    // Written through the first pointer and read through the second: nested locks must give the
    // same memory.
    first[9] = 0xAB;
    auto* second = static_cast<unsigned char*>(GlobalLock(h));
    // The lock count is in the low bits of the flags, and two locks are open here.
    EXPECT_EQ(GlobalFlags(h), 2);
    EXPECT_EQ(second[9], 0xAB);
    EXPECT_EQ(GlobalUnlock(h), TRUE);  // still locked once
    EXPECT_EQ(GlobalUnlock(h), FALSE); // now unlocked
    EXPECT_EQ(GlobalUnlock(h), FALSE); // unlocking an unlocked block changes nothing
    EXPECT_EQ(GlobalFlags(h), 0);
    // GlobalFree returns 0 on success, the reverse of the usual convention.
    EXPECT_EQ(GlobalFree(h), 0);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h); // failure gives the handle back
}

TEST_F(KernelTest, GlobalMemoryRefusesWrongKindAndHugeSizes)
{
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(h, 0);
    int object = 0;
    // A valid handle of another kind must be refused like an unknown one. The failed GlobalFree
    // leaves it alive, so it is freed by its own call below.
    HANDLE other = win16::handleAlloc(win16::HandleKind::Font, &object);
    EXPECT_EQ(GlobalLock(other), nullptr);
    EXPECT_EQ(GlobalSize(other), 0u);
    EXPECT_EQ(GlobalFree(other), other);
    win16::handleFree(other);
    // The largest 32-bit size must fail cleanly, even if rounding or a header is added to it.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFFFu), 0);
    // An empty block has a real handle but no memory, so a null from GlobalLock does not by itself
    // mean a bad handle.
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_NE(empty, 0);
    EXPECT_EQ(GlobalLock(empty), nullptr);
    GlobalFree(empty);
    GlobalFree(h);
}

TEST_F(KernelTest, ProgramModuleNamesTheExecutable)
{
    char name[PATH_MAX];
    ASSERT_GT(GetModuleFileName(instance, name, sizeof name), 0);
    char expected[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", expected), nullptr);
    EXPECT_STREQ(name, expected);
    EXPECT_EQ(GetModuleUsage(instance), 1);

    // Five bytes hold four characters and the terminator. The result counts the characters copied,
    // not the full length of the path.
    char small[5];
    EXPECT_EQ(GetModuleFileName(instance, small, sizeof small), 4);
    EXPECT_EQ(std::strlen(small), 4u);
}

TEST_F(KernelTest, LibraryModuleStartsAndFindsExportsWithoutCase)
{
    TestLibState state = TESTLIB_STATE();
    // Not exactly one: each startup initialises the library again, and other tests may have run
    // earlier in this process.
    EXPECT_GE(state.initCalls, 1);
    ASSERT_NE(state.instance, 0);
    EXPECT_EQ(state.instance, state.registered);
    EXPECT_EQ(GetModuleHandle("testlib"), state.instance);
    EXPECT_EQ(GetModuleUsage(state.instance), 1);

    char path[PATH_MAX];
    ASSERT_GT(GetModuleFileName(state.instance, path, sizeof path), 0);
    EXPECT_NE(std::strstr(path, "libwin16testlib.so"), nullptr) << path;
    EXPECT_EQ(path[0], '/');

    // Three spellings must find the same export, which returns 42 when called.
    for (const char* name : {"TESTLIB_ANSWER", "Testlib_Answer", "testlib_answer"}) {
        FARPROC proc = GetProcAddress(state.instance, name);
        ASSERT_NE(proc, nullptr) << name;
        EXPECT_EQ(reinterpret_cast<LRESULT (*)()>(proc)(), 42);
    }
    // One letter short of a real name, so matching by prefix would wrongly succeed.
    EXPECT_EQ(GetProcAddress(state.instance, "TESTLIB_ANSWE"), nullptr);
    EXPECT_EQ(GetProcAddress(state.instance, "no_such_export"), nullptr);
    EXPECT_EQ(GetProcAddress(0x1234, "TESTLIB_ANSWER"), nullptr);
}

// Uses no fixture, because it has to start and shut down the system itself and look at the library
// between the two.
TEST(KernelLifecycle, LibraryExitRunsAtShutdownWithUsageZero)
{
    // The driver and the virtual clock are chosen before Win16Startup, which reads the settings.
    setenv("WIN16_DRIVER", "headless", 1);
    Win16UseVirtualClock(0);
    ASSERT_NE(Win16Startup("kernel"), 0);
    // The counters live on in the library across shutdown and depend on earlier tests, so only
    // their differences are compared.
    const TestLibState before = TESTLIB_STATE();
    Win16Shutdown();
    const TestLibState after = TESTLIB_STATE();
    EXPECT_EQ(after.wepCalls, before.wepCalls + 1);
    // The usage count has already dropped to zero when the library's exit routine looks at it.
    EXPECT_EQ(after.usageInWep, 0);
    ASSERT_NE(Win16Startup("kernel"), 0);
    EXPECT_EQ(TESTLIB_STATE().initCalls, before.initCalls + 1);
    Win16Shutdown();
}

TEST_F(KernelTest, VersionIsThreeTenByDefault)
{
    // The major version is in the low byte and the minor in the high byte: 3 and 10 give 0x0A03.
    EXPECT_EQ(LOWORD(GetVersion()), 0x0A03);
}

TEST(KernelSettings, VersionSettingAndBadValues)
{
    setenv("WIN16_DRIVER", "headless", 1);
    setenv("WIN16_VERSION", "3.95", 1);
    ASSERT_NE(Win16Startup("kernel"), 0);
    // The minor part is read as a decimal number, so 95 becomes 0x5F in the high byte.
    EXPECT_EQ(LOWORD(GetVersion()), 0x5F03);
    Win16Shutdown();
    // The environment belongs to the whole process, so a setting left here would break the test of
    // the default version.
    unsetenv("WIN16_VERSION");

    struct Bad {
        const char* variable;
        const char* value;
    };
    for (Bad bad : {Bad{"WIN16_VERSION", "3.1"}, Bad{"WIN16_VERSION", "x"}, Bad{"WIN16_DRIVER", "vga"},
                    Bad{"WIN16_SCREEN", "1000x700"}, Bad{"WIN16_SCALE", "0"},
                    Bad{"WIN16_SCRIPT", "/nonexistent/script.txt"}}) {
        // The statement runs in a child process, so neither the exit nor the bad setting reaches
        // this one. Exit code 2 is expected, and the error output must name the variable at fault.
        EXPECT_EXIT(
            {
                setenv(bad.variable, bad.value, 1);
                Win16Startup("kernel");
            },
            ::testing::ExitedWithCode(2), bad.variable)
            << bad.value;
    }
}

TEST_F(KernelTest, VirtualClockMovesOnlyByHand)
{
    const DWORD start = GetTickCount();
    EXPECT_EQ(GetCurrentTime(), start);
    Win16AdvanceClock(250);
    // Exactly 250 more, which holds only because no real time leaks into the virtual clock.
    EXPECT_EQ(GetTickCount(), start + 250);
}

TEST_F(KernelTest, CurrentDirectory)
{
    char buffer[PATH_MAX];
    ASSERT_GT(GetCurrentDirectory(sizeof buffer, buffer), 0);
    char expected[PATH_MAX];
    ASSERT_NE(getcwd(expected, sizeof expected), nullptr);
    EXPECT_STREQ(buffer, expected);
    char tiny[1];
    // With too small a buffer the result is the size needed, terminator included, so a caller can
    // allocate that much and ask again.
    EXPECT_EQ(GetCurrentDirectory(1, tiny), static_cast<int>(std::strlen(expected)) + 1);
}

namespace {

// A registered program is a plain function with no context argument, so it leaves what it saw in
// these globals for the test to read.
std::string lastArguments;
HINSTANCE lastInstance = 0;
bool ranInOwnTask = false;

int fakeEditor(HINSTANCE instance, LPCSTR arguments, int)
{
    lastInstance = instance;
    lastArguments = arguments;
    // A started program must get an instance of its own, different from that of the program that
    // started it.
    ranInOwnTask = instance != win16::kernel::programInstance();
    return 0;
}

} // namespace

TEST_F(KernelTest, WinExecStartsRegisteredProgramsOnly)
{
    ASSERT_EQ(Win16RegisterProgram("Scribe", fakeEditor), TRUE);
    // The name ends at the first space, and all that follows is passed on as it stands, so a path
    // with a space stays whole.
    UINT result = WinExec("scribe /tmp/a file.txt", SW_SHOW);
    EXPECT_GE(result, 32u);
    // The result is the new program's instance handle. That it is already recorded shows that the
    // program ran before WinExec returned.
    EXPECT_EQ(lastInstance, result);
    EXPECT_EQ(lastArguments, "/tmp/a file.txt");
    EXPECT_TRUE(ranInOwnTask);

    // Letter case and an .EXE ending do not matter in the name, and a trailing space gives empty
    // arguments, not the previous ones.
    EXPECT_GE(WinExec("SCRIBE.EXE ", SW_SHOW), 32u);
    EXPECT_EQ(lastArguments, "");

    // Names are looked up among the registered programs only. No shell or file path is tried, and
    // "scribe;true" is one unknown name.
    for (const char* bad : {"", "   ", "sh -c true", "/bin/true", "scribe;true"})
        EXPECT_LT(WinExec(bad, SW_SHOW), 32u) << bad;
    EXPECT_LT(WinExec(nullptr, SW_SHOW), 32u);
}
