// The library frame: loading, the library-wide result, NAME_DIR, WINDOW_REDRAW, finding bars,
// and the per-bar record with its index rules.
#include "bar_fixture.h"
#include "namedir.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class KeltarisFrame : public BarTest {};

TEST_F(KeltarisFrame, LoadingGivesTheInstanceAndAResultOfOne)
{
    // The instance comes in the low word under a zero high word, and the 1 from KELTARIS is what
    // the start-up routine stored.
    const LRESULT instanceResult = KLX_INSTANCE();
    EXPECT_EQ(HIWORD(instanceResult), 0);
    EXPECT_EQ(LOWORD(instanceResult), GetModuleHandle("KELTARIS"));
    EXPECT_GT(GetModuleUsage(LOWORD(instanceResult)), 0);
    EXPECT_EQ(KELTARIS(parent), 1);
}

TEST_F(KeltarisFrame, WepWhileTheLibraryIsInUseKeepsTheDefaultFont)
{
    const HWND bar = setBar("L_N_E,");
    const auto font = static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0));
    // The library is still loaded, so GetModuleUsage is above 0 and WEP skips the deletion;
    // GetObject then shows that the font is alive.
    EXPECT_EQ(WEP(0), 1);
    LOGFONT lf{};
    EXPECT_GT(GetObject(font, sizeof lf, &lf), 0);
    EXPECT_EQ(KELTARIS(parent), 1);
}

TEST_F(KeltarisFrame, FreeReleasesTheRecordOnceAndSetsTheResult)
{
    const HWND bar = setBar("L_D_10,");
    const HGLOBAL record = GetProp(bar, "PS");
    ASSERT_NE(record, 0);
    // KLX_FREE reaches the bar through its parent. The cast drops the sign extension so that the
    // result compares as a handle.
    EXPECT_EQ(static_cast<HGLOBAL>(KLX_FREE(parent)), record);
    EXPECT_EQ(KELTARIS(parent), record);
    EXPECT_EQ(GetProp(bar, "PS"), 0);
    // A size of 0 shows that the block is gone, while the window and its procedure stay. A second
    // free finds no record and returns 0, which also replaces the stored result.
    EXPECT_EQ(GlobalSize(record), 0u);
    EXPECT_TRUE(IsWindow(bar));
    EXPECT_EQ(GetWindowLong(bar, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&KELTARIS_CB));
    EXPECT_EQ(KLX_FREE(bar), 0);
    EXPECT_EQ(KELTARIS(parent), 0);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_NOTIFY_MSG), 0);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 0, 'U'), 0);
}

// A handle from 0x8000 up is a negative 16-bit result: KELTARIS reports the latest KLX_FREE's
// result as KLX_FREE returned it.
TEST_F(KeltarisFrame, TheFreeResultIsSignExtendedInBothPlaces)
{
    // Handles are used up until one reaches 0x8000, so that the record's handle is negative as a
    // SHORT: 0x8000 would come back as -32768.
    for (HGLOBAL h = 0; h < 0x8000;) {
        h = GlobalAlloc(GMEM_MOVEABLE, 1);
        ASSERT_NE(h, 0);
        GlobalFree(h);
    }
    const HWND bar = setBar("L_D_10,");
    const HGLOBAL record = GetProp(bar, "PS");
    ASSERT_GE(record, 0x8000);
    const LRESULT freed = KLX_FREE(bar);
    EXPECT_EQ(freed, static_cast<SHORT>(record));
    EXPECT_EQ(KELTARIS(parent), freed);
}

TEST_F(KeltarisFrame, FindingBarsFromBarsParentsAndSiblings)
{
    EXPECT_EQ(KLX_HWNDFIND(parent), 0);
    EXPECT_EQ(KLX_FREE(parent), 0);
    const HWND before = CreateWindow("Button", "a", WS_CHILD, 0, 0, 10, 10, parent, 5, instance, nullptr);
    const HWND bar = setBar("L_D_10,");
    const HWND after = CreateWindow("Button", "b", WS_CHILD, 0, 0, 10, 10, parent, 6, instance, nullptr);
    EXPECT_EQ(KLX_HWNDFIND(bar), bar);
    EXPECT_EQ(KLX_HWNDFIND(parent), bar);
    for (HWND sibling : {before, after}) {
        // The expected answer is worked out from the real sibling order, not the order of
        // creation, because a bar is found only when it follows the sibling.
        bool barFollows = false;
        for (HWND h = GetWindow(sibling, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
            barFollows = barFollows || h == bar;
        EXPECT_EQ(KLX_HWNDFIND(sibling), barFollows ? bar : 0);
    }
    EXPECT_EQ(KLX_HWNDFIND(0), 0);
}

TEST_F(KeltarisFrame, StatusClassFamilyIsRecognisedWithoutRegardToCase)
{
    const HWND bar = setBar("L_D_10,");
    // The whole msctls_ family is accepted, so a progress control passes as well; a number that is
    // no window gives 0.
    const HWND progress = CreateWindow("MSCTLS_PROGRESS", "", WS_CHILD, 0, 0, 50, 10, parent, 8, instance, nullptr);
    const HWND edit = CreateWindow("Edit", "", WS_CHILD, 0, 0, 50, 10, parent, 9, instance, nullptr);
    ASSERT_NE(progress, 0);
    EXPECT_EQ(KLX_HWNDIS(bar), bar);
    EXPECT_EQ(KLX_HWNDIS(progress), progress);
    EXPECT_EQ(KLX_HWNDIS(edit), 0);
    EXPECT_EQ(KLX_HWNDIS(parent), 0);
    EXPECT_EQ(KLX_HWNDIS(0x7777), 0);
}

TEST_F(KeltarisFrame, WindowRedrawSetsOrKeepsTheStyle)
{
    const auto style = static_cast<DWORD>(GetWindowLong(parent, GWL_STYLE));
    EXPECT_EQ(static_cast<DWORD>(WINDOW_REDRAW(parent, 0)), style);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(parent, GWL_STYLE)), style);
    // The former style is the return value, so the call that adds WS_BORDER still returns the
    // style without it.
    EXPECT_EQ(static_cast<DWORD>(WINDOW_REDRAW(parent, style | WS_BORDER)), style);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(parent, GWL_STYLE)), style | WS_BORDER);
}

// The record: a moveable block of 2n + 6 bytes, unlocked between calls.
TEST_F(KeltarisFrame, RecordBlockAndIndexRules)
{
    const HWND bar = setBar("L_D_10,L_u_10,L__10,", 5);
    const HGLOBAL record = GetProp(bar, "PS");
    ASSERT_NE(record, 0);
    // Three style words are followed by the notification message, the flags and the simple word:
    // 12 bytes.
    EXPECT_EQ(GlobalSize(record), 2u * 3 + 6);
    EXPECT_EQ(GlobalFlags(record) & 0xFF, 0);
    // The trailing words answer to 3, 4 and 5 and also to -1, -2 and -3. Indices further out stay
    // inside the block: -9 and -32768 read 'D' as the first word does, 10 and 32767 read 0 as the
    // last one does.
    const struct {
        SHORT index;
        SHORT word;
    } cases[] = {
        {0, 'D'}, {1, 'u'}, {2, 0}, {-1, kNotify}, {-2, 5}, {-3, 0},
        {3, kNotify}, {4, 5}, {5, 0}, {3 + 7, 0}, {-9, 'D'}, {32767, 0}, {-32768, 'D'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KLX_FIELDSTYLEGET(bar, c.index), c.word) << c.index;
    // The low byte of GlobalFlags is the lock count, so 0 shows that the reads left the block
    // unlocked.
    EXPECT_EQ(GlobalFlags(record) & 0xFF, 0);
}

// Another caller may change the part count: the record is still read and written within its
// own block, and its trailing words stay where the layout put them.
TEST_F(KeltarisFrame, APartCountChangedBehindTheLibrarysBackStaysInsideTheRecord)
{
    const HWND bar = setBar("L_D_10,L_D_20,L_D_30,", 5);
    const int many[12] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, -1};
    ASSERT_TRUE(SendMessage(bar, SB_SETPARTS, 12, reinterpret_cast<LPARAM>(many)));
    // Part 10 exists now, so the text is set, but the record has just six words; the style goes to
    // the last one, the simple word, and not past the block.
    EXPECT_EQ(KLX_TEXTSET(bar, 10, "N", 0, 0x0000FF, "x"), TRUE);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_SIMPLE), 'N');
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 11, 'U'), 'U');
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_SIMPLE), 'U');
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_NOTIFY_MSG), kNotify);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 2), 'D');

    const int one[1] = {-1};
    ASSERT_TRUE(SendMessage(bar, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(one)));
    // One part is fewer than the three recorded fields, yet the flags are still found behind the
    // third style word.
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_FLAGS), 5);
    EXPECT_EQ(GlobalSize(GetProp(bar, "PS")), 2u * 3 + 6);
}

TEST_F(KeltarisFrame, AForeignPropertyIsNoRecord)
{
    const HWND bar = setBar("", 5);
    // Three bytes cannot hold even the three trailing words, and the window handle set next is no
    // memory block; both must read as no record.
    const HGLOBAL tiny = GlobalAlloc(GMEM_MOVEABLE, 3);
    SetProp(bar, "PS", tiny);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 0), 0);
    EXPECT_EQ(KLX_FIELDSTYLESET(bar, 0, 'U'), 0);
    SetProp(bar, "PS", parent);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, -1), 0);
    // The property goes first, so that the bar does not name a freed block.
    RemoveProp(bar, "PS");
    GlobalFree(tiny);
}

TEST(KeltarisDirectory, DirectoryOfAFileName)
{
    // A name without a slash is kept whole and gets one, and a directory of "/" is not doubled. A
    // KORAWIN directory in the path gives the working directory instead, but korawin in small
    // letters is treated like other names.
    const struct {
        const char* name;
        const char* cwd;
        const char* dir;
    } cases[] = {
        {"/apps/DEMO.EXE", "/elsewhere", "/apps/"},
        {"/usr/lib/x/libkeltaris.so", "", "/usr/lib/x/"},
        {"DEMO.EXE", "/elsewhere", "DEMO.EXE/"},
        {"/DEMO.EXE", "", "/"},
        {"", "", "/"},
        {"/opt/KORAWIN/bin/ide", "/home/me/project", "/home/me/project/"},
        {"/opt/KORAWIN/bin/ide", "/", "/"},
        {"/opt/korawin/bin/ide", "/home/me", "/opt/korawin/bin/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keltaris::moduleDirectory(c.name, c.cwd), c.dir) << c.name;
}

// A module whose file lies in a directory of the test's choosing.
class KeltarisNameDir : public BarTest {
protected:
    void SetUp() override
    {
        BarTest::SetUp();
        char pattern[] = "/tmp/keltaris-namedir-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        // This overload reports errors without throwing them, so a failed removal does not keep
        // the base tear-down from running.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        BarTest::TearDown();
    }

    static HMODULE loadProbeIn(const fs::path& dir)
    {
        fs::create_directories(dir);
        const fs::path copy = dir / "libprobe.so";
        // A copy is a file of its own, so the loader does not answer with a probe loaded earlier,
        // and the copy registers itself anew.
        fs::copy_file(KELTARIS_PROBE_PATH, copy, fs::copy_options::overwrite_existing);
        // The handle is not closed, so the module stays loaded while NAME_DIR is asked about it. A
        // failed load or lookup gives 0, which the callers assert against.
        void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return 0;
        auto probe = reinterpret_cast<HMODULE (*)()>(dlsym(handle, "probeModule"));
        return probe ? probe() : 0;
    }

    static std::string nameDir(HANDLE module)
    {
        return reinterpret_cast<const char*>(NAME_DIR(module));
    }

    fs::path root;
};

TEST_F(KeltarisNameDir, ProgramAndLibraryDirectoriesEndInOneSlash)
{
    EXPECT_EQ(nameDir(instance), fs::canonical("/proc/self/exe").parent_path().string() + "/");
    Dl_info info{};
    // dladdr names the file that holds KLX_SET, so the expected path is found without asking the
    // layer.
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&KLX_SET), &info), 0);
    EXPECT_EQ(nameDir(LOWORD(KLX_INSTANCE())), fs::canonical(info.dli_fname).parent_path().string() + "/");
}

TEST_F(KeltarisNameDir, LongDirectoriesAreReturnedWhole)
{
    fs::path deep = fs::canonical(root);
    // Each level adds 31 or 32 characters with its slash, 374 in all, more than a MAX_PATH buffer
    // of 260 could hold.
    for (int i = 0; i < 12; ++i)
        deep /= "a-rather-long-directory-name-" + std::to_string(i);
    ASSERT_GT(deep.string().size(), 300u);
    const HMODULE module = loadProbeIn(deep);
    ASSERT_NE(module, 0);
    EXPECT_EQ(nameDir(module), deep.string() + "/");
}

TEST_F(KeltarisNameDir, TheDevelopmentEnvironmentGivesTheCurrentDirectory)
{
    const HMODULE module = loadProbeIn(fs::canonical(root) / "KORAWIN");
    ASSERT_NE(module, 0);
    // The working directory belongs to the whole process, so it is saved here and put back at the
    // end for later tests.
    const fs::path previous = fs::current_path();
    fs::path cwd = fs::canonical(root);
    for (int i = 0; i < 8; ++i)
        cwd /= "working-directory-of-the-program-" + std::to_string(i);
    fs::create_directories(cwd);
    ASSERT_TRUE(SetCurrentDirectory(cwd.c_str()));
    EXPECT_EQ(nameDir(module), cwd.string() + "/");
    // A working directory that already ends in a slash gets no second one.
    ASSERT_TRUE(SetCurrentDirectory("/"));
    EXPECT_EQ(nameDir(module), "/");
    fs::current_path(previous);
}

TEST_F(KeltarisNameDir, AnUnknownModuleGivesTheRootSeparatorAlone)
{
    // The answer for a handle without a module equals the one for an empty file name in the table
    // of directories.
    EXPECT_EQ(nameDir(0x7FF0), "/");
}

} // namespace
