// The pixel arithmetic of a layout: the right edge of every field of a specification, from the
// control's borders, the font's average character width and the widths of the field texts.
#pragma once

#include "spec.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace keltaris {

// The edge value of a field that reaches the right edge of the window.
constexpr SHORT kToRightEdge = -1;

// What the layout measures on the bar: SB_GETBORDERS and the font.
struct LayoutMetrics {
    int bx = 0;           // horizontal border width
    int by = 0;           // vertical border width
    int bs = 0;           // spacing between parts
    int aveCharWidth = 0; // tmAveCharWidth of the bar's font
    int charExtra() const { return by + bs + 3; }
    int rightInset() const { return bx == 0 ? by : 0; }
};

// Pixel width of a text in the bar's font.
using TextMeasure = std::function<int(std::string_view)>;

// Width of one field in pixels, or nothing for a field that reaches the right edge ("E").
std::optional<long long> fieldWidth(const FieldSpec& field, const LayoutMetrics& metrics,
                                    const TextMeasure& measure);

// Whether a specification has right-anchored fields (so that the caller needs a right edge).
bool hasRightAnchor(std::span<const FieldSpec> fields);

// The right edges of all fields, as SB_SETPARTS takes them. rightEdge is where the
// right-anchored group ends. Edges that do not fit 16 bits are clamped to -32768..32767.
std::vector<SHORT> computeEdges(std::span<const FieldSpec> fields, const LayoutMetrics& metrics, int rightEdge,
                                const TextMeasure& measure);

// A wide coordinate kept within the 16-bit range of the control's edges.
SHORT clampToShort(long long value);

} // namespace keltaris
