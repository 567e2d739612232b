// Laying specifications out on a real bar: edges from the bar font's own measurements, texts,
// border types, the record, and the creation and reuse of bars.
#include "bar_fixture.h"

#include <functional>
#include <string>

namespace {

// What the expected edges of a layout depend on, measured on the bar.
struct Measured {
    int a;      // tmAveCharWidth
    // Added once to a width given in characters or by a text, while a width in plain pixels goes
    // without it. Borders of 2 and 2 give 2 + 2 + 3 = 7.
    int extra;  // by + bs + 3
    int r;      // parent's client width minus bx
    // Taken off the right end of right-aligned fields when the last of them is a D field; with N
    // as the last one, that field runs to r itself.
    int inset;  // by when bx is 0
    std::function<int(const char*)> width;
};

class KeltarisLayout : public BarTest {
protected:
    // The bar must exist and have its font before this runs. The font measure sits in a shared
    // pointer because the returned function keeps using it after this call and can be copied.
    Measured measure(HWND bar) const
    {
        const auto bx = static_cast<int>(KLX_FIELDBORDERX(bar));
        const auto by = static_cast<int>(KLX_FIELDBORDERY(bar));
        const auto bs = static_cast<int>(KLX_FIELDSPACE(bar));
        RECT rc{};
        GetClientRect(parent, &rc);
        auto font = std::make_shared<FontMeasure>(bar);
        return Measured{font->aveCharWidth(), by + bs + 3, rc.right - bx, bx == 0 ? by : 0,
                        [font](const char* text) { return font->width(text); }};
    }
};

TEST_F(KeltarisLayout, BarReportsTheBordersOfTheWorkedExamples)
{
    const HWND bar = setBar("L_N_E,");
    ASSERT_NE(bar, 0);
    EXPECT_EQ(KLX_FIELDBORDERX(bar), 0);
    EXPECT_EQ(KLX_FIELDBORDERY(bar), 2);
    EXPECT_EQ(KLX_FIELDSPACE(bar), 2);
}

TEST_F(KeltarisLayout, WorkedExamplesWithTheBarFontsMeasurements)
{
    struct Case {
        const char* spec;
        std::function<std::vector<int>(const Measured&)> edges;
    };
    // A trailing comma adds no field. E runs to the right end, given as -1, while a lower-case e
    // counts as width 0. Left fields add up: -5 then 20 gives -5 and 15. With a = 6 and extra = 7,
    // 48 then "32." gives 48 and 48 + 192 + 7 = 247.
    const Case cases[] = {
        {"L_N_E,", [](const Measured&) { return std::vector<int>{-1}; }},
        {"L_N_E", [](const Measured&) { return std::vector<int>{-1}; }},
        {"L_U_E_,", [](const Measured&) { return std::vector<int>{-1}; }},
        {"L_D_48_,L_U_32._,L_N_12._,L_D_E_,",
         [](const Measured& m) {
             const int second = 48 + 32 * m.a + m.extra;
             return std::vector<int>{48, second, second + 12 * m.a + m.extra, -1};
         }},
        {"L_D_._Morvanex,", [](const Measured& m) { return std::vector<int>{m.width("Morvanex") + m.extra}; }},
        {"L_D_._", [](const Measured& m) { return std::vector<int>{m.extra}; }},
        {"L_D_._-1N ,", [](const Measured& m) { return std::vector<int>{m.width("-1N ") + m.extra}; }},
        {"L_U_._Font...,", [](const Measured& m) { return std::vector<int>{m.width("Font...") + m.extra}; }},
        {"R_D_._", [](const Measured& m) { return std::vector<int>{m.r - m.inset}; }},
        {"R_N_-1_,R_D_1.5,",
         [](const Measured& m) {
             // The last right field ends at right, and the one before it ends where the last
             // begins, so its own width of -1 has no effect. An a of 7 gives 7 * 3 / 2 = 10 whole
             // pixels, and extra = 7 makes that 17 to the left of right.
             const int right = m.r - m.inset;
             return std::vector<int>{right - (m.a * 3 / 2 + m.extra), right};
         }},
        {"R_N_-7_,R_D_1.5,",
         [](const Measured& m) {
             const int right = m.r - m.inset;
             return std::vector<int>{right - (m.a * 3 / 2 + m.extra), right};
         }},
        {"R_N_0_,R_D_2.,",
         [](const Measured& m) {
             const int right = m.r - m.inset;
             return std::vector<int>{right - (2 * m.a + m.extra), right};
         }},
        {"R_N_-6_,", [](const Measured& m) { return std::vector<int>{m.r}; }},
        {"R_U_2._,R_N_0_,", [](const Measured& m) { return std::vector<int>{m.r, m.r}; }},
        {"L_D_10,R_D_20,", [](const Measured& m) { return std::vector<int>{m.r - m.inset - 20, m.r - m.inset}; }},
        {"L_D_e,", [](const Measured&) { return std::vector<int>{0}; }},
        {"L_D_-5_,L_D_20_,", [](const Measured&) { return std::vector<int>{-5, 15}; }},
    };
    for (const Case& c : cases) {
        const HWND bar = setBar(c.spec);
        ASSERT_NE(bar, 0) << c.spec;
        const Measured m = measure(bar);
        // The edge array starts with the horizontal border as the left edge of field 0, so n
        // fields give n + 1 numbers.
        std::vector<int> expected{static_cast<int>(KLX_FIELDBORDERX(bar))};
        for (int edge : c.edges(m))
            expected.push_back(edge);
        EXPECT_EQ(edgeArray(bar), expected) << '"' << c.spec << '"';
    }
}

TEST_F(KeltarisLayout, TextsBordersAndRecordOfEachField)
{
    const HWND bar = setBar("l_d_10_first,L_U_20_second,L_N_30,L__5_last,", 5);
    ASSERT_NE(bar, 0);
    // The letter's case survives in the style but does not change the border: d sinks the field
    // like D (0x0000), U raises it (0x0200), N draws none (0x0100). An empty style is kept as 0
    // and gets no border.
    const struct {
        const char* text;
        WORD border;
        SHORT style;
    } fields[] = {{"first", 0x0000, 'd'}, {"second", 0x0200, 'U'}, {"", 0x0100, 'N'}, {"last", 0x0100, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fieldText(bar, i), fields[i].text) << i;
        EXPECT_EQ(borderType(bar, i), fields[i].border) << i;
        EXPECT_EQ(KLX_FIELDSTYLEGET(bar, static_cast<SHORT>(i)), fields[i].style) << i;
    }
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_NOTIFY_MSG), kNotify);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_FLAGS), 5);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_SIMPLE), 0);
    // One word for each field and three for the message, the flags and the simple entry: 4 + 3 =
    // 7.
    EXPECT_EQ(recordWordCount(bar), 4 + 3);
}

TEST_F(KeltarisLayout, TheDefaultFontIsBoldAndThirteenPixelsHigh)
{
    const HWND bar = setBar("L_N_E,");
    const auto font = static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0));
    ASSERT_NE(font, 0);
    LOGFONT lf{};
    ASSERT_GT(GetObject(font, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfHeight, -13);
    // Bold is expected only on screens wider than 640 pixels; otherwise the weight is 0, which
    // leaves the choice to the font mapper.
    EXPECT_EQ(lf.lfWeight, GetSystemMetrics(SM_CXSCREEN) > 640 ? 700 : 0);
    EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
    EXPECT_STREQ(lf.lfFaceName, "helv");
}

TEST_F(KeltarisLayout, FontArgumentsStandForWindowsStockFontsOrFonts)
{
    const HFONT own = CreateFont(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "courier");
    const HWND bar = setBar("L_N_E,", 5, kBarId, own);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)), own);

    // This also takes own off the bar, so finding own there again below shows that it came from
    // the button.
    setBar("L_N_E,", 5, kBarId, ANSI_VAR_FONT);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)), GetStockObject(ANSI_VAR_FONT));

    SendMessage(parent, WM_SETFONT, own, FALSE);
    const HWND button = CreateWindow("Button", "b", WS_CHILD, 0, 0, 10, 10, parent, 7, instance, nullptr);
    SendMessage(button, WM_SETFONT, own, FALSE);
    setBar("L_N_E,", 5, kBarId, button);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)), own);

    // A reused bar keeps its own font when the argument is 0.
    setBar("L_N_E,", 5, kBarId, 0);
    EXPECT_EQ(static_cast<HFONT>(SendMessage(bar, WM_GETFONT, 0, 0)), own);
    DeleteObject(own);
}

TEST_F(KeltarisLayout, SameParentAndIdReuseTheBarAnotherIdMakesASecond)
{
    const HWND bar = setBar("L_D_10,");
    EXPECT_EQ(setBar("L_D_10,L_D_20,"), bar);
    EXPECT_EQ(KLX_FIELDCOUNT(bar), 2);
    EXPECT_EQ(GetWindowLong(bar, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&KELTARIS_CB));

    const HWND second = setBar("L_D_30,", 1, 3);
    ASSERT_NE(second, 0);
    EXPECT_NE(second, bar);
    EXPECT_EQ(GetDlgCtrlID(second), 3);
}

int foreignCalls = 0;

// Counts each message and passes it straight to KELTARIS_CB, not to a procedure saved earlier, so
// the bar keeps working while the count shows whether messages come through here.
LRESULT foreignSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++foreignCalls;
    return CallWindowProc(reinterpret_cast<WNDPROC>(&KELTARIS_CB), hwnd, message, wParam, lParam);
}

// Every KLX_SET installs the library's procedure again, and that one hands messages to the
// status window class, so a subclass someone else put on the bar meanwhile is bypassed.
TEST_F(KeltarisLayout, ALaterSetBypassesAForeignSubclass)
{
    const HWND bar = setBar("L_D_10,");
    SetWindowLong(bar, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&foreignSubclass));
    foreignCalls = 0;
    EXPECT_EQ(KLX_FIELDCOUNT(bar), 1);
    EXPECT_GT(foreignCalls, 0);

    EXPECT_EQ(setBar("L_D_10,L_D_20,"), bar);
    EXPECT_EQ(GetWindowLong(bar, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&KELTARIS_CB));
    // Reset only after the set, whose own messages may still have gone through the foreign
    // procedure.
    foreignCalls = 0;
    EXPECT_EQ(KLX_FIELDCOUNT(bar), 2);
    InvalidateRect(bar, nullptr, TRUE);
    pumpMessages();
    EXPECT_EQ(foreignCalls, 0);
}

TEST_F(KeltarisLayout, NoBarWithoutAnId)
{
    EXPECT_EQ(setBar("L_D_10,", 5, 0), 0);
    // A status window with id 0 now exists under the parent, and it still must not be taken for
    // reuse.
    const auto zeroId = CreateStatusWindow(static_cast<LONG>(WS_CHILD | WS_VISIBLE), "", parent, 0);
    ASSERT_NE(zeroId, 0);
    EXPECT_EQ(setBar("L_D_10,", 5, 0), 0);
    EXPECT_EQ(KLX_SET(0, kBarId, kNotify, 5, 0, 0, "L_D_10,"), 0);
}

TEST_F(KeltarisLayout, AnEmptySpecificationKeepsTheLayout)
{
    const HWND bar = setBar("L_D_10_a,L_D_20_b,");
    const HGLOBAL record = GetProp(bar, "PS");
    for (const char* spec : {"", static_cast<const char*>(nullptr)}) {
        // The message 0x0500 differs from the first one, yet the record still answers kNotify
        // below: a call without a specification changes neither the fields nor the message.
        EXPECT_EQ(KLX_SET(parent, kBarId, 0x0500, 1, 0, 0, spec), bar);
        EXPECT_EQ(KLX_FIELDCOUNT(bar), 2);
        EXPECT_EQ(fieldText(bar, 1), "b");
        EXPECT_EQ(GetProp(bar, "PS"), record);
        EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_NOTIFY_MSG), kNotify);
    }
    const HWND fresh = setBar("", 5, 9);
    ASSERT_NE(fresh, 0);
    // A status control starts with one part, so the count is 1 although no layout was made and no
    // record attached.
    EXPECT_EQ(KLX_FIELDCOUNT(fresh), 1);
    EXPECT_EQ(GetProp(fresh, "PS"), 0);
}

TEST_F(KeltarisLayout, ALaterLayoutReplacesTheRecord)
{
    const HWND bar = setBar("L_D_10,L_D_20,L_D_30,");
    EXPECT_EQ(recordWordCount(bar), 6);
    setBar("L_U_10,");
    EXPECT_EQ(recordWordCount(bar), 4);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, 0), 'U');
}

// Fields after the 255th cannot be addressed: the control's word parameter is border type OR
// index, so index 256 would write part 0 with the border bits of another field.
TEST_F(KeltarisLayout, MoreThan255FieldsNeverCorruptOtherFields)
{
    // Field 0 is D with its own text and the others are U, so a stray write would show: 0x0200 OR
    // 256 is 0x0300, whose low byte addresses part 0.
    std::string spec = "L_D_2_first,";
    for (int i = 1; i < 300; ++i)
        spec += "L_U_2_f" + std::to_string(i) + ",";
    const HWND bar = setBar(spec.c_str());
    ASSERT_NE(bar, 0);
    // Of the 300 fields 256 become parts. Texts go up to index 254; part 255 has an edge but no
    // text, as the status control reserves index 255 for simple mode.
    EXPECT_EQ(KLX_FIELDCOUNT(bar), 256);
    EXPECT_EQ(fieldText(bar, 0), "first");
    EXPECT_EQ(borderType(bar, 0), 0x0000);
    EXPECT_EQ(fieldText(bar, 254), "f254");
    EXPECT_EQ(fieldText(bar, 255), "");
    EXPECT_EQ(recordWordCount(bar), 256 + 3);
    EXPECT_EQ(KLX_FIELDSTYLEGET(bar, KLX_REC_NOTIFY_MSG), kNotify);
    EXPECT_EQ(edgeArray(bar).back(), 512);
}

TEST_F(KeltarisLayout, HugeWidthsGiveClampedEdges)
{
    // Edges stop at 32767, the largest signed 16-bit value, instead of wrapping: 30000 + 30000 =
    // 60000 becomes 32767, and the third field, with its oversized number, ends at the same place.
    const HWND bar = setBar("L_D_30000,L_D_30000,L_D_99999999999999999999.,");
    EXPECT_EQ(edgeArray(bar), (std::vector<int>{0, 30000, 32767, 32767}));
}

TEST_F(KeltarisLayout, KeltarisRefitsTheBarToItsParent)
{
    const HWND bar = setBar("L_D_E,");
    EXPECT_EQ(KELTARIS(parent), 1);
    // The parent sits at the screen origin and is 300 high, so the screen bottom of a refitted bar
    // is 300.
    MoveWindow(parent, 0, 0, 500, 300, TRUE);
    KELTARIS(parent);
    pumpMessages();
    RECT bar_rc{};
    GetWindowRect(bar, &bar_rc);
    EXPECT_EQ(bar_rc.right - bar_rc.left, 500);
    EXPECT_EQ(bar_rc.bottom, 300);
}

} // namespace
