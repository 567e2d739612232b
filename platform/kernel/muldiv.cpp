// MulDiv: a * b / c with a 64-bit intermediate, rounded half away from zero.
#include "win16/kernel.h"

#include <climits>
#include <cstdint>

extern "C" int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(nNumber) * nNumerator;
    // Widened before the negation, because -INT_MIN does not fit an int.
    const std::int64_t divisor = nDenominator < 0 ? -static_cast<std::int64_t>(nDenominator) : nDenominator;
    const std::int64_t magnitude = product < 0 ? -product : product;
    // Working on magnitudes keeps the rounding symmetric: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7
    // * 1 / 2 gives -4 once the sign returns.
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    const std::int64_t result = (product < 0) != (nDenominator < 0) ? -quotient : quotient;
    if (result > INT_MAX || result < INT_MIN)
        return -1;
    return static_cast<int>(result);
}
