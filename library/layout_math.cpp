// Right edges of a specification's fields: a left-anchored group laid out from the left, a
// right-anchored group from the right, with the pivot field filling the space between them.
#include "layout_math.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <limits>

namespace keltaris {
namespace {

bool isRightAnchor(const FieldSpec& field)
{
    return !field.anchor.empty() && std::toupper(static_cast<unsigned char>(field.anchor.front())) == 'R';
}

// Index of the first right-anchored field, or the field count.
std::size_t firstRightAnchor(std::span<const FieldSpec> fields)
{
    auto it = std::find_if(fields.begin(), fields.end(), isRightAnchor);
    return static_cast<std::size_t>(it - fields.begin());
}

} // namespace

SHORT clampToShort(long long value)
{
    return static_cast<SHORT>(std::clamp<long long>(value, std::numeric_limits<SHORT>::min(),
                                                    std::numeric_limits<SHORT>::max()));
}

std::optional<long long> fieldWidth(const FieldSpec& field, const LayoutMetrics& metrics,
                                    const TextMeasure& measure)
{
    if (field.width == "E")
        return std::nullopt;
    if (field.width.find(kCharWidthMarker) == std::string_view::npos)
        return leadingNumber(field.width).scaledTruncated(1);
    long long width = 0;
    if (field.width == "." && !field.text.empty())
        width = measure(field.text);
    else
        width = leadingNumber(field.width).scaledTruncated(metrics.aveCharWidth);
    return width + metrics.charExtra();
}

bool hasRightAnchor(std::span<const FieldSpec> fields)
{
    return firstRightAnchor(fields) < fields.size();
}

std::vector<SHORT> computeEdges(std::span<const FieldSpec> fields, const LayoutMetrics& metrics, int rightEdge,
                                const TextMeasure& measure)
{
    const std::size_t n = fields.size();
    const std::size_t first = firstRightAnchor(fields);
    const std::size_t pivot = first == n ? n : (first == 0 ? 0 : first - 1);

    std::vector<SHORT> edges;
    edges.reserve(n);
    long long x = 0;
    for (std::size_t k = 0; k < pivot; ++k) {
        const auto w = fieldWidth(fields[k], metrics, measure);
        if (!w) {
            edges.push_back(kToRightEdge);
            continue;
        }
        x += *w;
        edges.push_back(clampToShort(x));
    }

    // The right group is built from its rightmost field; its closing entry r is dropped.
    std::deque<SHORT> right;
    long long r = rightEdge;
    for (std::size_t k = n; k-- > pivot;) {
        const auto w = fieldWidth(fields[k], metrics, measure);
        if (!w) {
            edges.push_back(kToRightEdge);
            continue;
        }
        if (k == n - 1 && *w > 0)
            r -= metrics.rightInset();
        right.push_front(clampToShort(r));
        r -= *w;
    }
    edges.insert(edges.end(), right.begin(), right.end());
    return edges;
}

} // namespace keltaris
