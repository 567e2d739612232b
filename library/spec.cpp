// Reading a field specification: fields ended by ",", tokens ended by "_".
#include "spec.h"

#include <algorithm>
#include <cctype>

namespace keltaris {
namespace {

// Keeps a product with an int factor in range: 2^31 * 1e9 is about 2.1e18, and long long holds
// about 9.2e18.
constexpr long long kWholeLimit = 1000000000;
constexpr long long kScaleLimit = 1000000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// A separator at the very end adds no piece, but two in a row give an empty one: "a,,b," yields
// "a", "" and "b". The views point into the caller's text, which must outlive them.
std::vector<std::string_view> splitPieces(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        pieces.push_back(text.substr(start, end - start));
        // After a last piece without a separator this is size + 1, which ends the loop.
        start = end + 1;
    }
    return pieces;
}

std::vector<FieldSpec> parseSpecification(std::string_view specification)
{
    std::vector<FieldSpec> fields;
    for (std::string_view description : splitPieces(specification, kFieldSeparator)) {
        const std::vector<std::string_view> tokens = splitPieces(description, kTokenSeparator);
        auto token = [&tokens](std::size_t i) { return i < tokens.size() ? tokens[i] : std::string_view{}; };
        fields.push_back(FieldSpec{token(0), token(1), token(2), token(3)});
    }
    return fields;
}

Decimal leadingNumber(std::string_view token)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    long long whole = 0;
    // Clamping at each digit, not after the loop, keeps a long run of digits from overflowing.
    for (; i < token.size() && isDigit(token[i]); ++i)
        whole = std::min(whole * 10 + (token[i] - '0'), kWholeLimit);
    long long fraction = 0;
    long long scale = 1;
    if (i < token.size() && token[i] == '.') {
        // The tenth fraction digit finds scale at 1e9 and stops the loop.
        for (++i; i < token.size() && isDigit(token[i]) && scale < kScaleLimit; ++i) {
            fraction = fraction * 10 + (token[i] - '0');
            scale *= 10;
        }
    }
    return Decimal(negative, whole, fraction, scale);
}

long long Decimal::scaledTruncated(int factor, int divisor) const
{
    // |value * factor| truncated is |factor| * whole plus the whole pixels of |factor| * fraction;
    // dividing that integer again truncates as dividing the exact product would.
    const long long magnitude = factor < 0 ? -static_cast<long long>(factor) : factor;
    const long long product = (magnitude * whole_ + magnitude * fraction_ / scale_) / divisor;
    // The sign is put on last, so negative results truncate toward zero: -12.5 times 3 gives 36 +
    // 15 / 10 = 37, returned as -37.
    return negative_ != (factor < 0) ? -product : product;
}

WPARAM styleCode(char letter)
{
    // The cast matters because toupper is undefined for a negative char other than EOF.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'D':
        return kBorderSunken;
    case 'U':
        return kBorderRaised;
    default:
        return kBorderNone;
    }
}

} // namespace keltaris
