// Reading a field specification: fields ended by ",", tokens ended by "_".
#include "spec.h"

#include <algorithm>
#include <cctype>

namespace keltaris {
namespace {

constexpr double kNumberLimit = 1e9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::vector<std::string_view> splitPieces(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        pieces.push_back(text.substr(start, end - start));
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

double leadingNumber(std::string_view token)
{
    std::size_t i = 0;
    double sign = 1.0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        sign = token[i] == '-' ? -1.0 : 1.0;
        ++i;
    }
    double value = 0.0;
    for (; i < token.size() && isDigit(token[i]); ++i)
        value = std::min(value * 10.0 + (token[i] - '0'), kNumberLimit);
    if (i < token.size() && token[i] == '.') {
        double scale = 0.1;
        for (++i; i < token.size() && isDigit(token[i]); ++i, scale /= 10.0)
            value += (token[i] - '0') * scale;
    }
    return sign * std::min(value, kNumberLimit);
}

WPARAM styleCode(char letter)
{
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
