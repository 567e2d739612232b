// The text editor as the program uses it: started by WinExec, searched through its Find dialog
// with a pasted search text, and moved in with keys sent to its text area.
#include "test_notepad_fixture.h"

namespace {

// Checks the editor from the outside: tests start it on a small text, drive it with keys, typing
// or a pasted search text, and read title, text, selection and dialogs back from its windows. A
// search keeps a fixed order: fill the clipboard, post F3 to open the finder, then send it the
// paste, IDOK and SC_CLOSE. A match shows as the edit's selection, so the expected pairs are
// character offsets from 0, with CR and LF counted one each. Posted messages take effect once
// pumpMessages runs, sent ones before SendMessage returns.
const std::string kHelpText = "[DEUTSCH]\r\nZeile eins\r\nZeile zwei\r\n[ENGLISH]\r\nLine one\r\nLine two\r\n"
                              "Line three\r\n";

TEST_F(NotepadTest, StartsActiveOnTheFileWithItsTextInControl15)
{
    const std::string path = writeFile("Keltaris.txt", kHelpText);
    const HWND viewer = start(path);
    char cls[16] = {};
    GetClassName(viewer, cls, sizeof cls);
    EXPECT_STREQ(cls, "Notepad");
    EXPECT_EQ(text(viewer), "Notepad - Keltaris.txt");
    EXPECT_EQ(GetWindowLong(viewer, GWL_STYLE) & WS_CHILD, 0);
    const HWND edit = textArea(viewer);
    ASSERT_NE(edit, 0);
    EXPECT_EQ(text(edit), kHelpText);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 0);
    RECT client;
    RECT area;
    GetClientRect(viewer, &client);
    GetClientRect(edit, &area);
    // The masked style must equal the whole mask; a bare nonzero check would pass with just one of
    // the three bits set.
    EXPECT_EQ(GetWindowLong(edit, GWL_STYLE) & (ES_MULTILINE | WS_VSCROLL | WS_HSCROLL),
              static_cast<LONG_PTR>(ES_MULTILINE | WS_VSCROLL | WS_HSCROLL));
    RECT frame;
    GetWindowRect(edit, &frame);
    EXPECT_EQ(frame.right - frame.left, client.right);
    EXPECT_EQ(frame.bottom - frame.top, client.bottom);

    SetWindowPos(viewer, 0, 128, 40, 768, 500, SWP_NOZORDER);
    GetClientRect(viewer, &client);
    GetWindowRect(edit, &frame);
    EXPECT_EQ(frame.right - frame.left, client.right);
    EXPECT_EQ(frame.bottom - frame.top, client.bottom);
}

TEST_F(NotepadTest, LinesEndingInLineFeedsReachTheEditAsCrLf)
{
    const HWND viewer = start(writeFile("unix.txt", "one\ntwo\n"));
    EXPECT_EQ(text(textArea(viewer)), "one\r\ntwo\r\n");
    // Three lines, not two: the text ends in a line break, and the edit counts the empty line
    // behind it.
    EXPECT_EQ(SendMessage(textArea(viewer), EM_GETLINECOUNT, 0, 0), 3);
}

TEST_F(NotepadTest, WithoutFileNameItShowsAnEmptyUntitledText)
{
    const HWND viewer = start("");
    EXPECT_EQ(text(viewer), "Notepad - (Untitled)");
    EXPECT_EQ(text(textArea(viewer)), "");
    EXPECT_TRUE(ownedDialogs(viewer).empty());
    SendMessage(viewer, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(viewer));
}

// The program's steps in its order: the search text on the clipboard, F3 posted to the viewer,
// the paste, IDOK and SC_CLOSE sent to the window that became active, then Right, Left and
// Down sent to control 15 of the window active after that.
TEST_F(NotepadTest, PastedSearchFindsTheHeadingAndTheCaretStandsAfterIt)
{
    const HWND viewer = start(writeFile("Keltaris.txt", kHelpText));
    putOnClipboard("[ENGLISH]");
    const HWND finder = openFinder(viewer);
    ASSERT_NE(finder, viewer);
    ASSERT_NE(GetDlgItem(finder, 0x0480), 0);
    ASSERT_NE(GetDlgItem(finder, IDOK), 0);
    searchPasted(finder);
    EXPECT_FALSE(IsWindow(finder));
    const HWND active = GetActiveWindow();
    ASSERT_EQ(active, viewer);

    const HWND edit = textArea(active);
    // This is 35, as the three lines before the heading take 11, 12 and 12 characters with their
    // CR LF. The heading is 9 long, so the match runs from 35 to 44.
    const int heading = static_cast<int>(kHelpText.find("[ENGLISH]"));
    const int end = heading + 9;
    EXPECT_EQ(selection(edit), std::make_pair(heading, end));
    // Right and Left together drop the selection and leave the caret at 44, from where Down moves
    // by lines.
    sendKey(edit, VK_RIGHT);
    sendKey(edit, VK_LEFT);
    EXPECT_EQ(selection(edit), std::make_pair(end, end));
    for (int i = 0; i < 2; ++i)
        sendKey(edit, VK_DOWN);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 5);
    EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), 0);
}

TEST_F(NotepadTest, FoundTextIsScrolledIntoView)
{
    std::string content;
    for (int i = 0; i < 200; ++i)
        content += "line " + std::to_string(i) + "\r\n";
    content += "[ENGLISH]\r\n";
    const HWND viewer = start(writeFile("long.txt", content));
    const HWND edit = textArea(viewer);
    ASSERT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    putOnClipboard("[english]");
    searchPasted(openFinder(viewer));
    const int first = static_cast<int>(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_GT(first, 100);
    EXPECT_LE(first, 200);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 200);
}

TEST_F(NotepadTest, SearchIgnoresCaseAndStartsAfterTheCaret)
{
    const HWND viewer = start(writeFile("t.txt", "Line one\r\nline two\r\nLINE three\r\n"));
    const HWND edit = textArea(viewer);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(3, 3));
    putOnClipboard("line");
    searchPasted(openFinder(viewer));
    // The match at 0 lies before the caret at 3. The first line takes 10 characters with its CR
    // LF, so the next match is 10 to 14.
    EXPECT_EQ(selection(edit), std::make_pair(10, 14));
}

TEST_F(NotepadTest, F3WithASearchTextGivenFindsAgainWithoutTheDialog)
{
    const HWND viewer = start(writeFile("t.txt", "ab ab ab"));
    const HWND edit = textArea(viewer);
    putOnClipboard("ab");
    searchPasted(openFinder(viewer));
    ASSERT_EQ(selection(edit), std::make_pair(0, 2));
    // Each search goes on behind the last match: 0 to 2, then 3 to 5, then 6 to 8. F3 has to work
    // both through pressKey and posted to the viewer itself.
    pressKey(VK_F3);
    EXPECT_EQ(GetActiveWindow(), viewer);
    EXPECT_EQ(selection(edit), std::make_pair(3, 5));
    PostMessage(viewer, WM_KEYDOWN, VK_F3, 0);
    pumpMessages();
    EXPECT_EQ(selection(edit), std::make_pair(6, 8));
    EXPECT_TRUE(ownedDialogs(viewer).empty());
}

TEST_F(NotepadTest, SearchTextThatIsMissingGivesANoticeAndKeepsTheSelection)
{
    const HWND viewer = start(writeFile("t.txt", "nothing here"));
    const HWND edit = textArea(viewer);
    putOnClipboard("absent");
    const HWND finder = openFinder(viewer);
    searchPasted(finder);
    EXPECT_EQ(selection(edit), std::make_pair(0, 0));
    // The finder is closed by now, so the one dialog left is the notice, which must not take
    // activation from the viewer.
    const std::vector<HWND> notices = ownedDialogs(viewer);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(dialogMessage(notices[0]), "Cannot find \"absent\".");
    EXPECT_EQ(GetActiveWindow(), viewer);
    press(notices[0], IDOK);
    EXPECT_FALSE(IsWindow(notices[0]));
}

TEST_F(NotepadTest, FindDialogWorksFromTheKeyboard)
{
    const HWND viewer = start(writeFile("t.txt", "alpha beta gamma"));
    const HWND edit = textArea(viewer);
    pressKey(VK_F3);
    const HWND finder = GetActiveWindow();
    ASSERT_NE(finder, viewer);
    EXPECT_EQ(GetFocus(), GetDlgItem(finder, 0x0480));
    Win16InjectText("GAMMA");
    pumpMessages();
    pressKey(VK_RETURN);
    EXPECT_EQ(selection(edit), std::make_pair(11, 16));
    // Enter searches but leaves the finder open with its text; Escape is what closes it.
    EXPECT_EQ(text(GetDlgItem(finder, 0x0480)), "GAMMA");
    pressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(finder));
    EXPECT_EQ(GetActiveWindow(), viewer);
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(NotepadTest, KeysTypedIntoTheEditorReachTheText)
{
    const HWND viewer = start(writeFile("t.txt", "text"));
    Win16InjectText("new ");
    pumpMessages();
    // Posted to the viewer rather than its text area, the character must still land at the caret,
    // behind "new ".
    PostMessage(viewer, WM_CHAR, 'x', 0);
    pumpMessages();
    EXPECT_EQ(text(textArea(viewer)), "new xtext");
    EXPECT_NE(SendMessage(textArea(viewer), EM_GETMODIFY, 0, 0), 0);
}

} // namespace
