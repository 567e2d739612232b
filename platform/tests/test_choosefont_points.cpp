// MulDiv, with which the font dialog turns points into heights and back.
#include "win16.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
    int number;
    int numerator;
    int denominator;
    int expected;
};

class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsHalfAwayFromZeroWithoutOverflow)
{
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         ::testing::Values(MulDivCase{72, 96, 72, 96},             // 72 points: 96 pixels
                                           MulDivCase{8, 72, 96, 6},               // 8 pixels: 6 points
                                           MulDivCase{14, 72, 96, 11},             // 10.5 rounds up
                                           MulDivCase{-14, 72, 96, -11},           // and down when negative
                                           MulDivCase{14, -72, 96, -11},
                                           MulDivCase{14, 72, -96, -11},
                                           MulDivCase{-14, 72, -96, 11},
                                           MulDivCase{100000, 100000, 1000000, 10000}, // the product exceeds 32 bits
                                           MulDivCase{INT_MAX, 2, 2, INT_MAX},
                                           MulDivCase{INT_MAX, 2, 1, -1},          // the result does not fit
                                           MulDivCase{5, 3, 0, -1}));              // no denominator

} // namespace
