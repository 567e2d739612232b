// The system colour scheme: the classic grey 3-D look.
#pragma once

#include "win16/types.h"

#include <optional>

namespace win16::gdi {

// The colour of a COLOR_* index, or none for an unknown index.
std::optional<COLORREF> sysColor(int index);
// What a FillRect brush argument paints: a brush handle, or a COLOR_* index + 1 as class
// backgrounds give it. A hollow brush paints nothing; a bad handle gives none.
struct BrushPaint {
    bool paints;
    COLORREF color;
};
std::optional<BrushPaint> brushPaint(HBRUSH hbr);
// Stock brushes of every system colour, made at start-up.
void createSysColorBrushes();

} // namespace win16::gdi
