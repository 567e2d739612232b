// The field specification language: splitting a specification into fields and tokens, the
// number at the start of a width token, and the border type of a style letter.
#pragma once

#include "win16/types.h"

#include <string_view>
#include <vector>

namespace keltaris {

constexpr char kTokenSeparator = '_';
constexpr char kFieldSeparator = ',';
constexpr char kCharWidthMarker = '.';

// Border types in the high byte of SB_SETTEXT's word parameter.
constexpr WPARAM kBorderSunken = 0x0000;
constexpr WPARAM kBorderNone = 0x0100;
constexpr WPARAM kBorderRaised = 0x0200;

// One field description: the tokens that the layout reads (a missing token is empty).
struct FieldSpec {
    std::string_view anchor;
    std::string_view style;
    std::string_view width;
    std::string_view text;
};

// The pieces of a text split by a separator that ends every piece (supplied at the end when
// missing); an empty text has no pieces.
std::vector<std::string_view> splitPieces(std::string_view text, char separator);

// The fields of a specification, in order.
std::vector<FieldSpec> parseSpecification(std::string_view specification);

// A decimal number as written at the start of a token, kept exactly, so that widths and
// percentages truncate the true product and not a binary approximation of it.
class Decimal {
public:
    Decimal(bool negative, long long whole, long long fraction, long long scale)
        : negative_(negative), whole_(whole), fraction_(fraction), scale_(scale)
    {
    }

    // trunc(value * factor / divisor), computed exactly; divisor above 0.
    long long scaledTruncated(int factor, int divisor = 1) const;

private:
    bool negative_;
    long long whole_;    // the digits before the point, at most 1e9
    long long fraction_; // the digits after the point, as a number below scale_
    long long scale_;    // 10 to the number of fraction digits kept
};

// The decimal number at the start of a token (optional sign, digits, optional point and
// fraction digits); 0 when the token does not begin with one. The whole part is kept within
// 1e9 and fraction digits after the ninth are dropped, so that every product is defined.
Decimal leadingNumber(std::string_view token);

// The border type of a style letter: sunken for "D", raised for "U" (either case), none otherwise.
WPARAM styleCode(char letter);
inline WPARAM styleCode(std::string_view style) { return styleCode(style.empty() ? '\0' : style.front()); }

} // namespace keltaris
