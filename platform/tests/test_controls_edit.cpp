// The Edit class driven by typing, keys and the mouse: text through WM_CHAR (and a subclassed
// filter), selection, deletion, limits, multi-line queries, the clipboard and notifications.
#include "test_controls_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives Edit windows with typed characters, keys, mouse input and direct messages, and compares
// text, selection, caret and notifications with the expected results. A helper creates an edit
// that has the focus and an empty notification list; others set and read the selection and turn a
// character position into a client x. Tables cover deletion and EM_SETSEL, while a derived fixture
// starts from a fixed four-line text for the line tests. Positions count characters from 0, with a
// line end in multi-line text counting as two, CR and LF.
constexpr WORD kId = 1023;
constexpr DWORD kSingle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kMulti = WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | ES_WANTRETURN;

class EditTest : public ControlsTest {
protected:
    // Giving the focus notifies as well, so the list is cleared last and tests begin with none. A
    // test that needs a second edit without moving the focus calls control() directly.
    HWND edit(DWORD style = kSingle, const char* initial = "", RECT r = {10, 10, 210, 34})
    {
        HWND hwnd = control("Edit", initial, style, r, kId);
        SetFocus(hwnd);
        pumpMessages();
        notifications.clear();
        return hwnd;
    }

    static std::pair<int, int> selection(HWND hwnd)
    {
        LRESULT sel = SendMessage(hwnd, EM_GETSEL, 0, 0);
        return {LOWORD(sel), HIWORD(sel)};
    }

    // The range travels in lParam, start in the low word and end in the high word, so positions
    // are limited to 16 bits.
    static void select(HWND hwnd, int start, int end)
    {
        SendMessage(hwnd, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
    }

    // The client x where a position of a single-line, unscrolled text lies.
    static int xOf(HWND hwnd, const char* text, int position)
    {
        HDC hdc = GetDC(hwnd);
        // The width is right only if measured in the font the edit draws with, here the system
        // font.
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        SIZE size{};
        GetTextExtentPoint(hdc, text, position, &size);
        ReleaseDC(hwnd, hdc);
        RECT fmt{};
        // The formatting rectangle's left side adds the edit's inner margin, so position 0 gives
        // that margin and not 0.
        SendMessage(hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&fmt));
        return fmt.left + size.cx;
    }
};

TEST_F(EditTest, TypedTextEntersAndNotifiesChange)
{
    HWND hwnd = edit();
    type("Hallo");
    EXPECT_EQ(text(hwnd), "Hallo");
    EXPECT_EQ(selection(hwnd), std::make_pair(5, 5));
    // One notification for each of the five characters, not one for the whole word.
    EXPECT_EQ(withCode(EN_CHANGE).size(), 5u);
    EXPECT_EQ(withCode(EN_CHANGE)[0], (Notification{kId, hwnd, EN_CHANGE}));
    EXPECT_EQ(SendMessage(hwnd, EM_GETMODIFY, 0, 0), TRUE);
    EXPECT_EQ(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0), 5);
}

// A filter as programs install it: only digits reach the class procedure.
LRESULT digitsOnly(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // This must be the class's procedure: the window's own is now this filter, and calling that
    // would recurse without end.
    auto classProc = reinterpret_cast<WNDPROC>(GetClassLong(hwnd, GCL_WNDPROC));
    // Backspace also arrives as WM_CHAR, so a filter for digits has to let it through by name.
    if (msg == WM_CHAR && wParam != VK_BACK && (wParam < '0' || wParam > '9'))
        return 0;
    return CallWindowProc(classProc, hwnd, msg, wParam, lParam);
}

TEST_F(EditTest, SubclassedProcedureFiltersTypedCharacters)
{
    HWND hwnd = edit();
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(digitsOnly));
    type("a1-b2.c3");
    EXPECT_EQ(text(hwnd), "123");
    // The caret goes from behind the 3 to between 2 and 3, so Backspace takes the 2 and "13"
    // remains.
    pressKey(VK_LEFT); // keys still move the caret, and never type
    pressKey(VK_BACK);
    EXPECT_EQ(text(hwnd), "13");
}

// The width filter's trick: after a digit it sends '.' and VK_LEFT straight to the class.
LRESULT appendPoint(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto classProc = reinterpret_cast<WNDPROC>(GetClassLong(hwnd, GCL_WNDPROC));
    if (msg != WM_CHAR || wParam == VK_BACK)
        return CallWindowProc(classProc, hwnd, msg, wParam, lParam);
    if (wParam < '0' || wParam > '9')
        return 0;
    // The digit goes in first, because the search for a point below must see the text with the
    // digit in it.
    CallWindowProc(classProc, hwnd, msg, wParam, lParam);
    char buffer[92] = {};
    GetWindowText(hwnd, buffer, 91);
    // A point is added just once: after "4" the text becomes "4." with the caret at 1, and the
    // next digit finds the point already there.
    if (!std::strchr(buffer, '.')) {
        CallWindowProc(classProc, hwnd, WM_CHAR, '.', lParam);
        CallWindowProc(classProc, hwnd, WM_KEYDOWN, VK_LEFT, lParam);
    }
    return 0;
}

TEST_F(EditTest, ClassProcedureCalledDirectlyTypesAndMovesTheCaret)
{
    HWND hwnd = edit();
    SendMessage(hwnd, EM_LIMITTEXT, 3, 0);
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(appendPoint));
    type("4");
    EXPECT_EQ(text(hwnd), "4.");
    EXPECT_EQ(selection(hwnd), std::make_pair(1, 1));
    // The 8 enters at the caret before the point and gives "48."; the filter drops the typed point
    // and minus.
    type("8.-");
    EXPECT_EQ(text(hwnd), "48.");
    type("9"); // the limit of 3 is reached
    EXPECT_EQ(text(hwnd), "48.");
    EXPECT_FALSE(withCode(EN_MAXTEXT).empty());
}

TEST_F(EditTest, ShiftArrowsHomeAndEndSelect)
{
    HWND hwnd = edit(kSingle, "hello world");
    pressKey(VK_HOME);
    pressWith(VK_SHIFT, VK_RIGHT, 3);
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 3));
    pressWith(VK_SHIFT, VK_END);
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 11));
    pressWith(VK_SHIFT, VK_LEFT, 2);
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 9));
    // The caret is at 9 after the two steps back, so Right leads to 10. Merely dropping the
    // selection would have left it at 9.
    pressKey(VK_RIGHT); // moves on from the caret and ends the selection
    EXPECT_EQ(selection(hwnd), std::make_pair(10, 10));
    pressWith(VK_SHIFT, VK_HOME);
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 10));
    // The range 0 to 10 covers all but the final "d", which is what remains behind the typed
    // letter.
    type("X");
    EXPECT_EQ(text(hwnd), "Xd");
}

// A program that found a text (selected, caret at its end) sends Right then Left: the
// selection is gone and the caret stands at the found text's end.
TEST_F(EditTest, RightThenLeftLeavesTheCaretAtTheSelectionsEnd)
{
    HWND hwnd = edit(kSingle, "find [ENGLISH] here");
    select(hwnd, 5, 14);
    // Right moves the caret from 14 to 15 and Left brings it back to 14. If Right only dropped the
    // selection, Left would end at 13.
    SendMessage(hwnd, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessage(hwnd, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(selection(hwnd), std::make_pair(14, 14));
}

TEST_F(EditTest, ControlArrowsMoveByWords)
{
    HWND hwnd = edit(kSingle, "one two  three");
    // The words start at 0, 4 and 9; the two spaces before "three" are crossed in one step.
    pressKey(VK_HOME);
    pressWith(VK_CONTROL, VK_RIGHT);
    EXPECT_EQ(selection(hwnd), std::make_pair(4, 4));
    pressWith(VK_CONTROL, VK_RIGHT);
    EXPECT_EQ(selection(hwnd), std::make_pair(9, 9));
    pressWith(VK_CONTROL, VK_LEFT);
    EXPECT_EQ(selection(hwnd), std::make_pair(4, 4));
}

TEST_F(EditTest, MouseDragSelects)
{
    const char* initial = "abcdefgh";
    HWND hwnd = edit(kSingle, initial);
    RECT client;
    GetClientRect(hwnd, &client);
    int y = client.bottom / 2;
    // The press sets both anchor and caret to 2, and the drag then moves the caret alone.
    pressIn(hwnd, xOf(hwnd, initial, 2), y);
    EXPECT_EQ(selection(hwnd), std::make_pair(2, 2));
    moveIn(hwnd, xOf(hwnd, initial, 5), y);
    release();
    EXPECT_EQ(selection(hwnd), std::make_pair(2, 5));
    EXPECT_EQ(GetCapture(), 0);
    pressIn(hwnd, xOf(hwnd, initial, 6), y); // dragging backwards: anchor stays at the press
    moveIn(hwnd, 0, y);
    release();
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 6));
    // The typed letter replaces positions 0 to 6, "abcdef", and leaves "gh" behind it.
    type("Z");
    EXPECT_EQ(text(hwnd), "Zgh");
}

// A starting text and selection, the key to press, and the text and caret expected afterwards. The
// start may lie behind the end, as in the case 3 to 1.
struct DeleteCase {
    const char* initial;
    int start;
    int end;
    WPARAM vk;
    const char* result;
    int caret;
};

class EditDeleteTest : public EditTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(EditDeleteTest, BackspaceAndDeleteRemoveACharacterOrTheSelection)
{
    const DeleteCase& c = GetParam();
    // A multi-line edit serves all the cases, because some of them delete across a line end.
    HWND hwnd = edit(kMulti, c.initial, {10, 10, 300, 200});
    select(hwnd, c.start, c.end);
    pressKey(c.vk);
    EXPECT_EQ(text(hwnd), c.result);
    EXPECT_EQ(selection(hwnd), std::make_pair(c.caret, c.caret));
}

// Backspace at 0 and Delete at the end of the text change nothing. In "ab\r\ncd" the line end
// fills positions 2 and 3, so Backspace at 4 or Delete at 2 must remove both characters and leave
// the caret at 2.
INSTANTIATE_TEST_SUITE_P(Keys, EditDeleteTest,
                         ::testing::Values(DeleteCase{"abc", 2, 2, VK_BACK, "ac", 1},
                                           DeleteCase{"abc", 0, 0, VK_BACK, "abc", 0},
                                           DeleteCase{"abc", 1, 1, VK_DELETE, "ac", 1},
                                           DeleteCase{"abc", 3, 3, VK_DELETE, "abc", 3},
                                           DeleteCase{"abcd", 1, 3, VK_BACK, "ad", 1},
                                           DeleteCase{"abcd", 3, 1, VK_DELETE, "ad", 1},
                                           DeleteCase{"ab\r\ncd", 4, 4, VK_BACK, "abcd", 2},
                                           DeleteCase{"ab\r\ncd", 2, 2, VK_DELETE, "abcd", 2}));

TEST_F(EditTest, LimitTextBoundsTypingButNotSetText)
{
    HWND hwnd = edit();
    SendMessage(hwnd, EM_LIMITTEXT, 3, 0);
    type("12345");
    EXPECT_EQ(text(hwnd), "123");
    // Of the five characters three fit; the 4 and the 5 are each refused with a notification of
    // their own.
    EXPECT_EQ(withCode(EN_MAXTEXT).size(), 2u);
    // The 11 characters go past the limit of 3, since a text set by the program is not bound by
    // it.
    SetWindowText(hwnd, "longer text");
    EXPECT_EQ(text(hwnd), "longer text");
    select(hwnd, 0, 11);
    type("9"); // replacing a selection makes room
    EXPECT_EQ(text(hwnd), "9");
}

// The two words sent with EM_SETSEL and the selection expected to come back.
struct SetSelCase {
    WORD start;
    WORD end;
    int expectStart;
    int expectEnd;
};

class EditSetSelTest : public EditTest, public ::testing::WithParamInterface<SetSelCase> {};

TEST_P(EditSetSelTest, SetSelTakesStartLowAndEndHigh)
{
    HWND hwnd = edit(kSingle, "0123456789");
    // A known caret at 4 is needed for the case with start 0xFFFF, which drops the selection and
    // leaves the caret where it was.
    select(hwnd, 4, 4);
    SendMessage(hwnd, EM_SETSEL, 0, MAKELPARAM(GetParam().start, GetParam().end));
    EXPECT_EQ(selection(hwnd), std::make_pair(GetParam().expectStart, GetParam().expectEnd));
}

// A reversed pair comes back in order, so 5 and 2 read as 2 to 5. An end past the 10 characters,
// be it 500 or 0xFFFF, is cut to 10.
INSTANTIATE_TEST_SUITE_P(Ranges, EditSetSelTest,
                         ::testing::Values(SetSelCase{2, 5, 2, 5}, SetSelCase{5, 2, 2, 5}, SetSelCase{0, 0xFFFF, 0, 10},
                                           SetSelCase{3, 500, 3, 10}, SetSelCase{0xFFFF, 0, 4, 4},
                                           SetSelCase{7, 7, 7, 7}));

TEST_F(EditTest, ReplaceSelInsertsAtTheSelection)
{
    HWND hwnd = edit(kSingle, "Hello world");
    select(hwnd, 6, 11);
    SendMessage(hwnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("there"));
    EXPECT_EQ(text(hwnd), "Hello there");
    // The caret ends behind the inserted text, at 6 + 5 = 11, with nothing selected.
    EXPECT_EQ(selection(hwnd), std::make_pair(11, 11));
    // Null text with an empty selection has nothing to insert or remove, so the text stays.
    SendMessage(hwnd, EM_REPLACESEL, 0, 0);
    EXPECT_EQ(text(hwnd), "Hello there");
}

class MultiLineEditTest : public EditTest {
protected:
    // The text mixes a lone LF, a CR LF and a lone CR, each of which ends one line. The result is
    // "ab", "cde", an empty line and "f", starting at 0, 4, 9 and 11 with a total length of 12.
    void SetUp() override
    {
        EditTest::SetUp();
        hwnd = edit(kMulti, "", {10, 10, 300, 200});
        SetWindowText(hwnd, "ab\ncde\r\n\rf");
    }
    HWND hwnd = 0;
};

TEST_F(MultiLineEditTest, LineEndsComeBackAsCrLf)
{
    EXPECT_EQ(text(hwnd), "ab\r\ncde\r\n\r\nf");
    EXPECT_EQ(SendMessage(hwnd, EM_GETLINECOUNT, 0, 0), 4);
}

TEST_F(MultiLineEditTest, LineQueries)
{
    struct Case {
        UINT msg;
        int arg;
        LRESULT result;
    };
    const Case cases[] = {
        {EM_LINEINDEX, 0, 0},     {EM_LINEINDEX, 1, 4},      {EM_LINEINDEX, 2, 9},     {EM_LINEINDEX, 3, 11},
        {EM_LINEINDEX, 4, -1},    {EM_LINEFROMCHAR, 0, 0},   {EM_LINEFROMCHAR, 2, 0},  {EM_LINEFROMCHAR, 4, 1},
        {EM_LINEFROMCHAR, 7, 1},  {EM_LINEFROMCHAR, 11, 3},  {EM_LINEFROMCHAR, 99, 3}, {EM_LINELENGTH, 5, 3},
        {EM_LINELENGTH, 9, 0},    {EM_LINELENGTH, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(hwnd, c.msg, static_cast<WPARAM>(c.arg), 0), c.result)
            << "message " << c.msg << " with " << c.arg;
}

// After each change by typing, Enter, Backspace, Delete over a selection and pasting several
// lines, every line still starts where the text says it does.
TEST_F(MultiLineEditTest, LineIndexFollowsEveryChange)
{
    // Works out the line starts from the text itself and compares them with the edit's answers, so
    // an index that was not updated shows up at the step that broke it. A failed ASSERT leaves
    // just this lambda, and the later steps still run.
    auto expectLinesOfTheText = [this](const char* step) {
        std::string all = text(hwnd);
        std::vector<LRESULT> starts{0};
        for (std::size_t i = all.find("\r\n"); i != std::string::npos; i = all.find("\r\n", i + 2))
            starts.push_back(static_cast<LRESULT>(i + 2));
        ASSERT_EQ(SendMessage(hwnd, EM_GETLINECOUNT, 0, 0), static_cast<LRESULT>(starts.size())) << step;
        for (std::size_t line = 0; line < starts.size(); ++line)
            EXPECT_EQ(SendMessage(hwnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0), starts[line])
                << step << ", line " << line;
    };
    select(hwnd, 5, 5); // "ab", "c|de", "", "f"
    type("XY");
    expectLinesOfTheText("typing");
    pressKey(VK_RETURN);
    expectLinesOfTheText("Enter");
    pressKey(VK_BACK);
    expectLinesOfTheText("Backspace over a line end");
    // Typing has made the second line "cXYde", which moves the empty line from 9 to 11. Deleting 1
    // to 11 leaves "a", a line end and "f".
    select(hwnd, 1, 11); // from "a|b" to the empty line
    pressKey(VK_DELETE);
    expectLinesOfTheText("Delete over lines");
    OpenClipboard(hwnd);
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, 16);
    std::strcpy(static_cast<char*>(GlobalLock(data)), "1\r\n22\n333\r");
    GlobalUnlock(data);
    SetClipboardData(CF_TEXT, data);
    // Closed again before the paste, because the edit has to open the clipboard itself.
    CloseClipboard();
    select(hwnd, 1, 1);
    pressWith(VK_SHIFT, VK_INSERT);
    expectLinesOfTheText("pasting lines");
    // Each of the three kinds of line end in the pasted text becomes CR LF. The last one, followed
    // by the line end already there, makes the empty line before "f".
    EXPECT_EQ(text(hwnd), "a1\r\n22\r\n333\r\n\r\nf");
}

TEST_F(MultiLineEditTest, CaretLineQueriesFollowTheCaret)
{
    // Position 6 lies in "cde", and -1 asks for the caret's line: start 4, line number 1, length
    // 3.
    select(hwnd, 6, 6);
    EXPECT_EQ(SendMessage(hwnd, EM_LINEINDEX, static_cast<WPARAM>(-1), 0), 4);
    EXPECT_EQ(SendMessage(hwnd, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
    EXPECT_EQ(SendMessage(hwnd, EM_LINELENGTH, static_cast<WPARAM>(-1), 0), 3);
}

TEST_F(MultiLineEditTest, EnterUpDownAndControlHomeEnd)
{
    pressWith(VK_CONTROL, VK_END);
    EXPECT_EQ(selection(hwnd), std::make_pair(12, 12));
    pressKey(VK_RETURN);
    type("g");
    EXPECT_EQ(text(hwnd), "ab\r\ncde\r\n\r\nf\r\ng");
    pressWith(VK_CONTROL, VK_HOME);
    // Two steps right put the caret at column 2, which Down carries to 4 + 2 = 6 on the next line.
    pressKey(VK_RIGHT);
    pressKey(VK_RIGHT);
    pressKey(VK_DOWN); // from column 2 of "ab" to column 2 of "cde"
    EXPECT_EQ(selection(hwnd), std::make_pair(6, 6));
    pressKey(VK_DOWN); // the empty line
    EXPECT_EQ(selection(hwnd), std::make_pair(9, 9));
    pressKey(VK_UP); // back to the remembered column
    EXPECT_EQ(selection(hwnd), std::make_pair(6, 6));
    // The anchor stays at 6 while the caret goes up to 2, so the selection reads 2 to 6.
    pressWith(VK_SHIFT, VK_UP);
    EXPECT_EQ(selection(hwnd), std::make_pair(2, 6));
}

TEST_F(MultiLineEditTest, ClickPlacesTheCaretOnTheLineUnderTheMouse)
{
    HDC hdc = GetDC(hwnd);
    SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    SIZE two{};
    GetTextExtentPoint(hdc, "cd", 2, &two);
    ReleaseDC(hwnd, hdc);
    RECT fmt{};
    SendMessage(hwnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&fmt));
    clickIn(hwnd, fmt.left + two.cx, fmt.top + tm.tmHeight + tm.tmHeight / 2);
    EXPECT_EQ(selection(hwnd), std::make_pair(6, 6)); // line 1 ("cde"), column 2
    pressIn(hwnd, fmt.left + 1, fmt.top + 1);
    // Three and a half line heights down is the last line; its text ends well before x + 200, so
    // the caret stops at 12.
    moveIn(hwnd, fmt.left + 200, fmt.top + 3 * tm.tmHeight + tm.tmHeight / 2);
    release();
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 12)); // to the end of the last line
}

TEST_F(MultiLineEditTest, ScrollBarArrowScrollsTheLines)
{
    std::string lines;
    for (int i = 0; i < 50; ++i)
        lines += "line\r\n";
    SetWindowText(hwnd, lines.c_str());
    pumpMessages();
    RECT window;
    GetWindowRect(hwnd, &window);
    int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // The down arrow sits in the window's lower right corner. Half its size leads to its middle,
    // and the extra 1 steps over the border.
    click(window.right - arrow / 2 - 1, window.bottom - arrow / 2 - 1);
    EXPECT_EQ(SendMessage(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 1);
    pressWith(VK_CONTROL, VK_END); // the caret's line comes into view
    LRESULT first = SendMessage(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GT(first, 30);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), first);
}

TEST_F(EditTest, CutCopyPasteRoundTrip)
{
    HWND hwnd = edit(kSingle, "hello");
    select(hwnd, 2, 5);
    pressWith(VK_CONTROL, 'X');
    EXPECT_EQ(text(hwnd), "he");
    ASSERT_TRUE(OpenClipboard(hwnd));
    auto data = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "llo");
    // The handle still belongs to the clipboard, so it is unlocked but not freed.
    GlobalUnlock(data);
    // While the test holds the clipboard open, the edit could not open it for the pastes that
    // follow.
    CloseClipboard();
    pressKey(VK_HOME);
    pressWith(VK_CONTROL, 'V');
    EXPECT_EQ(text(hwnd), "llohe");
    // The first paste left the caret at 3, behind "llo", so the second copy goes in there and
    // gives "llollohe".
    pressWith(VK_SHIFT, VK_INSERT);
    EXPECT_EQ(text(hwnd), "llollohe");
    select(hwnd, 0, 2);
    // This cut replaces the clipboard's text with "ll", and the copy below replaces that with "o",
    // the letter pasted at the end.
    pressWith(VK_SHIFT, VK_DELETE);
    EXPECT_EQ(text(hwnd), "ollohe");
    select(hwnd, 0, 1);
    pressWith(VK_CONTROL, VK_INSERT);
    pressKey(VK_END);
    SendMessage(hwnd, WM_PASTE, 0, 0);
    EXPECT_EQ(text(hwnd), "olloheo");
}

TEST_F(EditTest, SingleLineKeepsTheTextItIsGivenAndClearsTheModifyFlag)
{
    HWND hwnd = edit();
    type("x");
    EXPECT_EQ(SendMessage(hwnd, EM_GETMODIFY, 0, 0), TRUE);
    SetWindowText(hwnd, "one\r\ntwo");
    EXPECT_EQ(text(hwnd), "one\r\ntwo");
    // A single-line edit keeps CR LF in its text but does not count lines by it.
    EXPECT_EQ(SendMessage(hwnd, EM_GETLINECOUNT, 0, 0), 1);
    // Setting the text clears the modify flag that typing had set, so the flag tells of changes by
    // the user.
    EXPECT_EQ(SendMessage(hwnd, EM_GETMODIFY, 0, 0), FALSE);
    SendMessage(hwnd, EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(SendMessage(hwnd, EM_GETMODIFY, 0, 0), TRUE);
}

TEST_F(EditTest, PasteIntoASingleLineStopsAtTheLineEndAndKeepsTheLimit)
{
    HWND hwnd = edit();
    // Two cuts apply to the paste: the line end leaves "abcdef", and the limit of 4 then leaves
    // "abcd".
    SendMessage(hwnd, EM_LIMITTEXT, 4, 0);
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, 16);
    std::strcpy(static_cast<char*>(GlobalLock(mem)), "abcdef\r\nxyz");
    GlobalUnlock(mem);
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, mem);
    CloseClipboard();
    pressWith(VK_CONTROL, 'V');
    EXPECT_EQ(text(hwnd), "abcd");
}

TEST_F(EditTest, CutWithoutClipboardKeepsTheText)
{
    HWND hwnd = edit(kSingle, "keep me");
    ASSERT_TRUE(OpenClipboard(parent)); // another window holds the clipboard
    select(hwnd, 0, 4);
    // The text may be removed only after it has reached the clipboard, so a cut that cannot open
    // it must delete nothing.
    SendMessage(hwnd, WM_CUT, 0, 0);
    CloseClipboard();
    EXPECT_EQ(text(hwnd), "keep me");
}

TEST_F(EditTest, FocusNotificationsAndCaret)
{
    HWND hwnd = edit(kSingle, "abc");
    // Made through control() because edit() would move the focus and clear the list, and the focus
    // change is what this test watches.
    HWND other = control("Edit", "", kSingle, {10, 50, 210, 74}, kId + 1);
    SetFocus(other);
    pumpMessages();
    // The edit losing the focus reports first and the one gaining it last.
    EXPECT_EQ(notifications.front(), (Notification{kId, hwnd, EN_KILLFOCUS}));
    EXPECT_EQ(notifications.back(), (Notification{kId + 1, other, EN_SETFOCUS}));
    SetFocus(hwnd);
    select(hwnd, 2, 2);
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, xOf(hwnd, "abc", 2));
}

TEST_F(EditTest, AutoHScrollKeepsTheCaretInView)
{
    HWND hwnd = edit(kSingle, "", {10, 10, 70, 34});
    // Forty letters are far wider than the 60-pixel window, so the text has to scroll for the
    // caret to stay inside.
    type(std::string(40, 'w').c_str());
    EXPECT_EQ(text(hwnd).size(), 40u);
    POINT caret{};
    GetCaretPos(&caret);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_GE(caret.x, 0);
    EXPECT_LE(caret.x, client.right);
    pressKey(VK_HOME);
    GetCaretPos(&caret);
    // Home must scroll the text back as well, so the caret is at the left margin or before it.
    EXPECT_LE(caret.x, xOf(hwnd, "", 0));
}

TEST_F(EditTest, WithoutAutoHScrollTheTextStopsAtTheRightEdge)
{
    // The style lacks ES_AUTOHSCROLL, so a character that no longer fits is refused where the text
    // would otherwise scroll.
    HWND hwnd = edit(WS_BORDER, "", {10, 10, 70, 34});
    type(std::string(40, 'w').c_str());
    std::string typed = text(hwnd);
    EXPECT_GT(typed.size(), 0u);
    EXPECT_LT(typed.size(), 40u);
    // The end of the typed text may not pass the window's width, 70 - 10 = 60.
    EXPECT_LE(xOf(hwnd, typed.c_str(), static_cast<int>(typed.size())), 70 - 10);
}

TEST_F(EditTest, DisabledAndReadOnlyEditsKeepTheirText)
{
    HWND hwnd = edit(kSingle, "fixed");
    EnableWindow(hwnd, FALSE);
    clickIn(hwnd, 5, 5);
    type("x");
    pressKey(VK_DELETE);
    EXPECT_EQ(text(hwnd), "fixed");
    EXPECT_NE(GetFocus(), hwnd);
    // Sent straight to the window, this character gets past the focus, so the class itself has to
    // refuse it while disabled.
    SendMessage(hwnd, WM_CHAR, 'x', 0);
    EXPECT_EQ(text(hwnd), "fixed");
    EnableWindow(hwnd, TRUE);
    SendMessage(hwnd, EM_SETREADONLY, TRUE, 0);
    SetFocus(hwnd);
    // With the whole text selected, typing, Backspace and Cut would each have something to remove
    // if read-only were not obeyed.
    select(hwnd, 0, 5);
    type("x");
    pressKey(VK_BACK);
    SendMessage(hwnd, WM_CUT, 0, 0);
    EXPECT_EQ(text(hwnd), "fixed");
}

TEST_F(EditTest, DialogCodes)
{
    constexpr LRESULT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    HWND single = edit(kSingle | ES_WANTRETURN);
    HWND multi = control("Edit", "", kMulti, {10, 50, 210, 150}, kId + 1);
    HWND noReturn = control("Edit", "", WS_BORDER | ES_MULTILINE, {10, 160, 210, 250}, kId + 2);
    // A dialog manager passes the message it asks about in lParam, so an edit can answer for Enter
    // in particular.
    MSG enter{0, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    // ES_WANTRETURN adds nothing to a single-line edit's answer.
    EXPECT_EQ(SendMessage(single, WM_GETDLGCODE, 0, 0), base);
    EXPECT_EQ(SendMessage(multi, WM_GETDLGCODE, 0, 0), base | DLGC_WANTALLKEYS);
    EXPECT_EQ(SendMessage(multi, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), base | DLGC_WANTALLKEYS);
    // Without ES_WANTRETURN a multi-line edit does not claim Enter, which leaves the key to the
    // dialog's default button.
    EXPECT_EQ(SendMessage(noReturn, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), base);
}

} // namespace
