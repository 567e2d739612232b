/*
 * Reads a bar's border and part edges once into 16-bit words, from which positions and hit tests
 * are then answered; only an edge of -1 is resolved later, against the parent's current client
 * width.
 */
#include "edges.h"

#include "layout_math.h"
#include "statusctl.h"
#include "win16.h"

#include <algorithm>

namespace keltaris {

EdgeArray::EdgeArray(HWND bar) : bar_(bar)
{
    const std::vector<int> parts = partEdges(bar);
    words_.reserve(parts.size() + 1);
    words_.push_back(clampToShort(bordersOf(bar).bx));
    for (int edge : parts)
        words_.push_back(clampToShort(edge));
}

int EdgeArray::at(int k) const
{
    const SHORT word = words_[static_cast<std::size_t>(std::clamp(k, 0, fieldCount()))];
    if (word != kToRightEdge)
        return word;
    RECT rc{};
    GetClientRect(GetParent(bar_), &rc);
    return rc.right - words_.front();
}

int EdgeArray::fieldAt(int x) const
{
    for (std::size_t k = 0; k < words_.size(); ++k) {
        // With words 2, 50, 100, x = 50 stops at word 1 and gives field 0, 51 gives field 1, and 2
        // gives -1. The edge marker needs its own test, being smaller than any x inside the bar.
        if (words_[k] >= x || words_[k] == kToRightEdge)
            return static_cast<int>(k) - 1;
    }
    return -1;
}

} // namespace keltaris
