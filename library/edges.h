// The edge array of a bar as the field functions read it: word 0 the horizontal border width
// (the left edge of field 0), words 1 .. n the right edges of the fields (-1: to the window's edge).
#pragma once

#include "win16/types.h"

#include <vector>

namespace keltaris {

class EdgeArray {
public:
    explicit EdgeArray(HWND bar);

    int fieldCount() const { return static_cast<int>(words_.size()) - 1; }
    const std::vector<SHORT>& words() const { return words_; }
    // The left edge of field k for k < n, the right edge of the last field for k >= n; an edge
    // of -1 resolved to the parent's client width minus bx. k below 0 reads as 0.
    int at(int k) const;
    // The field that contains x, or -1.
    int fieldAt(int x) const;

private:
    HWND bar_;
    std::vector<SHORT> words_;
};

} // namespace keltaris
