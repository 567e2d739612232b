// The text editor's files: closing with and without changes, the save question answered with
// each of its buttons, and files that are missing or cannot be shown.
#include "test_notepad_fixture.h"

namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kCancel = 2;

class NotepadFilesTest : public NotepadTest {
protected:
    // Changes the text through typing and asks to close: the question becomes active.
    HWND changeAndClose(HWND viewer)
    {
        Win16InjectText("changed ");
        pumpMessages();
        PostMessage(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
        pumpMessages();
        return GetActiveWindow();
    }
};

TEST_F(NotepadFilesTest, UnchangedTextClosesAtOnce)
{
    const std::string path = writeFile("t.txt", "keep");
    const HWND viewer = start(path);
    PostMessage(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
    pumpMessages();
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(readFile(path), "keep");
}

TEST_F(NotepadFilesTest, NoClosesWithoutWriting)
{
    const std::string path = writeFile("t.txt", "keep\r\n");
    const HWND viewer = start(path);
    const HWND question = changeAndClose(viewer);
    ASSERT_NE(question, viewer);
    EXPECT_NE(dialogMessage(question).find("t.txt"), std::string::npos);
    EXPECT_FALSE(IsWindowEnabled(viewer));
    for (int id : {kYes, kNo, kCancel})
        EXPECT_NE(GetDlgItem(question, id), 0) << id;
    press(question, kNo);
    pumpMessages();
    EXPECT_FALSE(IsWindow(question));
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(readFile(path), "keep\r\n");
}

// The program closes a changed viewer as it does before opening the file again: from its own
// active window it activates the viewer, posts SC_CLOSE, takes the window that became active
// for the question, presses its control 7 synchronously and gives focus and activation back.
TEST_F(NotepadFilesTest, ProgramAnswersTheQuestionWithControl7)
{
    const std::string path = writeFile("t.txt", "keep");
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = "ProgramWindow";
    ASSERT_NE(RegisterClass(&wc), 0);
    const HWND program =
        CreateWindow("ProgramWindow", "Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, instance, 0);
    const HWND viewer = start(path);
    Win16InjectText("changed ");
    pumpMessages();
    SetActiveWindow(program);
    pumpMessages();
    ASSERT_EQ(GetActiveWindow(), program);

    const HWND remembered = SetActiveWindow(viewer);
    EXPECT_EQ(remembered, program);
    PostMessage(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
    pumpMessages();
    const HWND question = GetActiveWindow();
    ASSERT_NE(question, viewer);
    const HWND focus = GetFocus();
    const HWND no = GetDlgItem(question, kNo);
    ASSERT_NE(no, 0);
    SendMessage(no, WM_LBUTTONDOWN, 0, 0);
    SendMessage(no, WM_LBUTTONUP, 0, 0);
    SetFocus(focus);
    SetActiveWindow(remembered);
    pumpMessages();

    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_FALSE(IsWindow(question));
    EXPECT_EQ(GetActiveWindow(), program);
    EXPECT_EQ(readFile(path), "keep");
}

TEST_F(NotepadFilesTest, CancelKeepsTheEditorOpenWithItsChange)
{
    const std::string path = writeFile("t.txt", "keep");
    const HWND viewer = start(path);
    const HWND question = changeAndClose(viewer);
    press(question, kCancel);
    pumpMessages();
    EXPECT_FALSE(IsWindow(question));
    EXPECT_TRUE(IsWindowEnabled(viewer));
    EXPECT_EQ(GetActiveWindow(), viewer);
    EXPECT_EQ(text(textArea(viewer)), "changed keep");
    EXPECT_EQ(readFile(path), "keep");
}

// The question's text, however long the file's name, stands whole above the buttons.
TEST_F(NotepadFilesTest, QuestionShowsItsWholeTextAboveTheButtons)
{
    std::filesystem::create_directories(dir / "a rather long folder name" / "and another one below it");
    const HWND viewer = start(writeFile("a rather long folder name/and another one below it/text file.txt", "x"));
    const HWND question = changeAndClose(viewer);
    HWND message = 0;
    for (HWND c = GetWindow(question, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (GetDlgCtrlID(c) != kYes && GetDlgCtrlID(c) != kNo && GetDlgCtrlID(c) != kCancel)
            message = c;
    ASSERT_NE(message, 0);
    RECT box;
    GetClientRect(message, &box);
    HDC dc = GetDC(message);
    SelectObject(dc, static_cast<HFONT>(SendMessage(question, WM_GETFONT, 0, 0)));
    RECT needed = box;
    const std::string shown = text(message);
    DrawText(dc, shown.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ReleaseDC(message, dc);
    EXPECT_LE(needed.bottom - needed.top, box.bottom);
    EXPECT_LE(needed.right - needed.left, box.right);

    RECT dialog;
    RECT textRect;
    GetWindowRect(question, &dialog);
    GetWindowRect(message, &textRect);
    EXPECT_GE(textRect.left, dialog.left);
    EXPECT_LE(textRect.right, dialog.right);
    for (int id : {kYes, kNo, kCancel}) {
        RECT b;
        GetWindowRect(GetDlgItem(question, id), &b);
        EXPECT_GE(b.top, textRect.bottom) << id;
        EXPECT_LE(b.bottom, dialog.bottom) << id;
        EXPECT_GE(b.left, dialog.left) << id;
        EXPECT_LE(b.right, dialog.right) << id;
    }
}

TEST_F(NotepadFilesTest, ClosingAgainWhileAskingKeepsOneQuestion)
{
    const HWND viewer = start(writeFile("t.txt", "keep"));
    const HWND question = changeAndClose(viewer);
    SendMessage(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(ownedDialogs(viewer), std::vector<HWND>{question});
    EXPECT_EQ(GetActiveWindow(), question);
}

struct KeyAnswer {
    const char* name;
    WPARAM vk;
    bool closes;
    const char* file;
};

class NotepadKeyAnswerTest : public NotepadFilesTest, public ::testing::WithParamInterface<KeyAnswer> {};

// The question answered from the keyboard: Enter takes the default Yes, N is No's mnemonic,
// Escape cancels.
TEST_P(NotepadKeyAnswerTest, AnswersTheQuestion)
{
    const std::string path = writeFile("t.txt", "keep");
    const HWND viewer = start(path);
    const HWND question = changeAndClose(viewer);
    ASSERT_NE(question, viewer);
    pressKey(GetParam().vk);
    EXPECT_FALSE(IsWindow(question));
    EXPECT_EQ(IsWindow(viewer) != 0, !GetParam().closes);
    EXPECT_EQ(readFile(path), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(Keys, NotepadKeyAnswerTest,
                         ::testing::Values(KeyAnswer{"Enter", VK_RETURN, true, "changed keep"},
                                           KeyAnswer{"N", 'N', true, "keep"},
                                           KeyAnswer{"Escape", VK_ESCAPE, false, "keep"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SaveCase {
    const char* name;
    const char* before;
    const char* after;
};

class NotepadSaveTest : public NotepadFilesTest, public ::testing::WithParamInterface<SaveCase> {};

// Yes clicked with the mouse writes the text in the file's own line ends and closes.
TEST_P(NotepadSaveTest, YesWritesTheFileAndCloses)
{
    const std::string path = writeFile("t.txt", GetParam().before);
    const HWND viewer = start(path);
    const HWND question = changeAndClose(viewer);
    RECT r;
    GetWindowRect(GetDlgItem(question, kYes), &r);
    click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(readFile(path), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(LineEnds, NotepadSaveTest,
                         ::testing::Values(SaveCase{"CrLf", "a\r\nb\r\n", "changed a\r\nb\r\n"},
                                           SaveCase{"Lf", "a\nb\n", "changed a\nb\n"},
                                           SaveCase{"Empty", "", "changed "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving writes through a name of its own: files beside the text, whatever they are called,
// stay as they were, and no temporary file is left behind.
TEST_F(NotepadFilesTest, SavingLeavesEveryOtherFileAsItWas)
{
    const std::string path = writeFile("t.txt", "keep");
    const std::string neighbour = writeFile("t.txt.saving", "mine");
    const HWND viewer = start(path);
    press(changeAndClose(viewer), kYes);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(readFile(path), "changed keep");
    EXPECT_EQ(readFile(neighbour), "mine");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

// A text opened through a symbolic link is saved into the file the link names; the link stays.
TEST_F(NotepadFilesTest, SavingThroughALinkKeepsTheLink)
{
    const std::string real = writeFile("real.txt", "keep");
    const std::string link = file("t.txt");
    std::filesystem::create_symlink(real, link);
    const HWND viewer = start(link);
    press(changeAndClose(viewer), kYes);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(real), "changed keep");
}

TEST_F(NotepadFilesTest, MissingFileGivesANoticeAnEmptyTextAndYesCreatesIt)
{
    const std::string path = file("missing.txt");
    const HWND viewer = start(path);
    EXPECT_EQ(text(textArea(viewer)), "");
    EXPECT_EQ(GetActiveWindow(), viewer);
    const std::vector<HWND> notices = ownedDialogs(viewer);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(dialogMessage(notices[0]).find("Cannot find the file " + path), std::string::npos);
    press(notices[0], IDOK);
    EXPECT_FALSE(std::filesystem::exists(path));
    press(changeAndClose(viewer), kYes);
    EXPECT_FALSE(IsWindow(viewer));
    EXPECT_EQ(readFile(path), "changed ");
}

struct UnshownCase {
    const char* name;
    std::string content; // empty: the path is a directory
    const char* message;
};

class NotepadUnshownTest : public NotepadFilesTest, public ::testing::WithParamInterface<UnshownCase> {};

// A file that cannot be shown gives a notice and an empty untitled text, and is never written.
TEST_P(NotepadUnshownTest, NoticeAndTheFileIsNeverOverwritten)
{
    const std::string path = file("f");
    if (GetParam().content.empty())
        std::filesystem::create_directory(path);
    else
        writeFile("f", GetParam().content);
    const HWND viewer = start(path);
    EXPECT_EQ(text(textArea(viewer)), "");
    EXPECT_EQ(text(viewer), "Notepad - (Untitled)");
    std::vector<HWND> notices = ownedDialogs(viewer);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(dialogMessage(notices[0]), "The file " + path + " " + GetParam().message);
    press(notices[0], IDOK);

    press(changeAndClose(viewer), kYes);
    pumpMessages();
    EXPECT_TRUE(IsWindow(viewer));
    notices = ownedDialogs(viewer);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(dialogMessage(notices[0]), "The text has no file name and was not saved.");
    if (!GetParam().content.empty())
        EXPECT_EQ(readFile(path), GetParam().content);
    else
        EXPECT_TRUE(std::filesystem::is_directory(path));
}

INSTANTIATE_TEST_SUITE_P(Files, NotepadUnshownTest,
                         ::testing::Values(UnshownCase{"Directory", "", "cannot be read."},
                                           UnshownCase{"NulBytes", std::string("a\0b", 3), "is not a text file."},
                                           UnshownCase{"TooLarge", std::string(70000, 'x'),
                                                       "is too large for Notepad."},
                                           UnshownCase{"TooLargeOnceLinesEndInCrLf", std::string(40000, '\n'),
                                                       "is too large for Notepad."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file's directory goes away while the text is open: the write fails, the editor says so
// and keeps the text open, and the file in its new place is untouched.
TEST_F(NotepadFilesTest, FailedWriteSaysSoAndKeepsTheText)
{
    const std::string path = writeFile("t.txt", "keep");
    const HWND viewer = start(path);
    const std::filesystem::path moved = dir.string() + "_moved";
    std::filesystem::rename(dir, moved);
    press(changeAndClose(viewer), kYes);
    pumpMessages();
    const std::string kept = readFile((moved / "t.txt").string());
    std::filesystem::rename(moved, dir);
    EXPECT_TRUE(IsWindow(viewer));
    EXPECT_TRUE(IsWindowEnabled(viewer));
    const std::vector<HWND> notices = ownedDialogs(viewer);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(dialogMessage(notices[0]), "The text could not be written to " + path + ".");
    EXPECT_EQ(kept, "keep");
    EXPECT_EQ(text(textArea(viewer)), "changed keep");
    EXPECT_NE(SendMessage(textArea(viewer), EM_GETMODIFY, 0, 0), 0);
}

} // namespace
