// The specification language and the layout arithmetic, with the measurements given by hand.
#include "layout_math.h"
#include "spec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using keltaris::computeEdges;
using keltaris::LayoutMetrics;
using keltaris::parseSpecification;

// A separator closes a piece rather than standing between two. So "a," gives one piece, ",," gives
// two empty ones and the empty text gives none. Text after the last separator counts as a piece
// only when there is some, as in "a,b".
TEST(KeltarisSpec, PiecesEndAtEverySeparator)
{
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a,", {"a"}},
        {"a,b", {"a", "b"}},
        {",,", {"", ""}},
        {"L_N_E,L_D_4_x,", {"L_N_E", "L_D_4_x"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (std::string_view piece : keltaris::splitPieces(c.text, ','))
            got.emplace_back(piece);
        EXPECT_EQ(got, c.pieces) << '"' << c.text << '"';
    }
}

TEST(KeltarisSpec, FieldsReadFourTokensAndIgnoreTheRest)
{
    // The fifth token, "extra", is dropped. "R" has no further tokens, so its other members come
    // out empty. The empty piece between the last two commas still counts as a field, which makes
    // three, and the final comma starts no fourth.
    const auto fields = parseSpecification("L_D_48_Hello_extra,R,,");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].anchor, "L");
    EXPECT_EQ(fields[0].style, "D");
    EXPECT_EQ(fields[0].width, "48");
    EXPECT_EQ(fields[0].text, "Hello");
    EXPECT_EQ(fields[1].anchor, "R");
    EXPECT_TRUE(fields[1].style.empty() && fields[1].width.empty() && fields[1].text.empty());
    EXPECT_TRUE(fields[2].anchor.empty());
}

// trunc(number x factor / divisor) of the number at the start of a token, exactly: binary
// fractions would put 8 x 2.375 or 15 x 8.2 a hair below the whole number they are.
TEST(KeltarisSpec, LeadingNumberTimesAFactorTruncates)
{
    // Truncation goes towards zero: "-1.5" x 7 is -10.5 and gives -10, and "-7.5" x 10 / 100 is
    // -0.75 and gives 0. Reading stops at the first character that cannot belong to the number, so
    // "1e5" is 1, and a token without digits is 0. An overlong whole part is held at 1000000000
    // but keeps its fraction, so the negative case ending in .5 gives -2000000001 when doubled.
    // With the smallest int as factor the product still fits a long long.
    const struct {
        const char* token;
        int factor;
        int divisor;
        long long expected;
    } cases[] = {
        {"48", 1, 1, 48},      {"32.", 7, 1, 224},    {"1.5", 7, 1, 10},     {".5", 7, 1, 3},
        {"-7", 1, 1, -7},      {"+3", 1, 1, 3},       {"x", 9, 1, 0},        {"", 9, 1, 0},
        {"-", 9, 1, 0},        {".", 9, 1, 0},        {"12ab", 1, 1, 12},    {"1e5", 1, 1, 1},
        {"-1.25x", 4, 1, -5},  {"-1.5", 7, 1, -10},   {"1.5", -7, 1, -10},   {"-0.5", -3, 1, 1},
        {"2.375", 8, 1, 19},   {"8.2", 15, 1, 123},   {"0.29", 100, 1, 29},  {"2.35", 20, 1, 47},
        {"0.1", 30, 1, 3},     {"25", 100, 100, 25},  {"50", 37, 100, 18},   {"-50", 37, 100, -18},
        {"-7.5", 10, 100, 0},  {"33.3", 300, 100, 99},
        {"99999999999999999999999999999999999999", 1, 1, 1000000000},
        {"-99999999999999999999999999999999999999.5", 2, 1, -2000000001},
        {"0.0000000019", 1000000000, 1, 1},
        {"99999999999999999999", -2147483647 - 1, 1, -2147483648000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keltaris::leadingNumber(c.token).scaledTruncated(c.factor, c.divisor), c.expected)
            << '"' << c.token << "\" x " << c.factor << " / " << c.divisor;
}

TEST(KeltarisSpec, StyleCodeFromTheFirstLetter)
{
    // Either case of the letter is accepted. Anything else, including no letter at all, falls back
    // to 0x0100. A leading blank is not skipped, so " D" takes the fallback too.
    const std::pair<const char*, WPARAM> cases[] = {
        {"D", 0x0000}, {"d", 0x0000}, {"Down", 0x0000}, {"U", 0x0200}, {"u", 0x0200},
        {"N", 0x0100}, {"", 0x0100},  {"x", 0x0100},    {" D", 0x0100},
    };
    for (const auto& [style, code] : cases)
        EXPECT_EQ(keltaris::styleCode(std::string_view(style)), code) << '"' << style << '"';
}

// The worked examples: bx 0, by 2, bs 2, a = 7, right edge 640. Texts are 6 pixels a character.
class KeltarisLayoutMath : public ::testing::Test {
protected:
    // Runs the parser and the edge computation together, as the cases need both. The measuring
    // function replaces a real font, so "Hello" is 30 pixels wide wherever the test runs.
    static std::vector<SHORT> edges(std::string_view spec, LayoutMetrics metrics = {0, 2, 2, 7}, int right = 640)
    {
        const auto fields = parseSpecification(spec);
        return computeEdges(fields, metrics, right,
                            [](std::string_view text) { return static_cast<int>(6 * text.size()); });
    }
};

// Left fields add their widths up. A plain 48 is pixels, while a number with a point is multiplied
// by a and gets a added: "32." is 32 x 7 + 7 = 231, so the edge after 48 is 279. A lone point
// takes the measured text plus a. A capital E gives -1, but a small e is merely a number without
// digits, so 0.
TEST_F(KeltarisLayoutMath, WorkedExamples)
{
    struct Case {
        const char* spec;
        std::vector<SHORT> edges;
    };
    // Right fields are placed from the right edge backwards. In "R_N_-1_,R_D_1.5," the last edge
    // is 640 - 2 = 638 and its width is 10 + 7 = 17, so the edge before it is 621. A last field
    // with the N style gets no inset and ends at 640. The last left field is stretched to where
    // the right group begins: with "R_N_-7_" ending at 621 that is 621 + 7 = 628, whatever its own
    // width of 40 says.
    const Case cases[] = {
        {"L_N_E,", {-1}},
        {"L_N_E", {-1}},
        {"L_U_E_,", {-1}},
        {"L_D_48_,L_U_32._,L_N_12._,L_D_E_,", {48, 279, 370, -1}},
        {"L_D_._Morvanex,", {6 * 8 + 7}},
        {"L_D_._", {7}},
        {"L_D_._-1N ,", {6 * 4 + 7}},
        {"L_U_._Font...,", {6 * 7 + 7}},
        {"R_D_._", {638}},
        {"R_N_-1_,R_D_1.5,", {621, 638}},
        {"R_N_-7_,R_D_1.5,", {621, 638}},
        {"R_N_0_,R_D_2.,", {617, 638}},
        {"R_N_-6_,", {640}},
        {"R_N_-1_,", {640}},
        {"R_U_2._,R_N_0_,", {640, 640}},
        {"L_D_10,R_D_20,", {618, 638}},
        {"L_D_e,", {0}},
        {"l_d_10,", {10}},
        {"L_D_.5_x,", {3 + 7}},
        {"L_D_-5_,L_D_20_,", {-5, 15}},
        {",,", {0, 0}},
        {"L_D_10,L_N_40,R_N_-7_,R_D_1.5,", {10, 628, 621, 638}},
        {"L_D_10,R_D_E,R_D_20,", {-1, 618, 638}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edges(c.spec), c.edges) << '"' << c.spec << '"';
}

TEST_F(KeltarisLayoutMath, NoRightInsetWhenTheControlHasAHorizontalBorder)
{
    // Only bx differs from the default metrics, 3 instead of 0, and the edge moves from 638 to
    // 640.
    EXPECT_EQ(edges("R_D_20,", {3, 2, 2, 7}), std::vector<SHORT>{640});
}

TEST_F(KeltarisLayoutMath, EdgesBeyondSixteenBitsAreClamped)
{
    struct Case {
        const char* spec;
        std::vector<SHORT> edges;
    };
    // 30000 + 30000 is 60000, which would wrap to a negative number in a SHORT, so the expected
    // edge is the largest value, 32767. The last case reaches the lower limit from the right: a
    // huge width subtracted from 638.
    const Case cases[] = {
        {"L_D_30000,L_D_30000,", {30000, 32767}},
        {"L_D_-30000,L_D_-30000,", {-30000, -32768}},
        {"L_D_99999999999999999999,", {32767}},
        {"L_D_99999999999999999999.,", {32767}},
        {"R_D_-99999999999999999999,R_D_99999999999999999999,", {-32768, 638}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edges(c.spec), c.edges) << '"' << c.spec << '"';
}

} // namespace
