// One line of text in a realised font: measuring it and drawing it into a DC.
#pragma once

#include "gdi/dc.h"
#include "gdi/fonts.h"
#include "gdi/raster.h"

#include <string_view>

namespace win16::gdi {

// Sum of the advances of the characters.
int textWidth(RealFont& font, std::string_view text);

// Draws text with its cell's top-left corner at logical (x, y) in the DC's text colour: the
// cell filled with the background colour first when the DC's mode is OPAQUE, the font's
// underline and strikeout after. dx, when given, holds each character's advance.
void drawTextRun(const DC& dc, RealFont& font, int x, int y, std::string_view text, const int* dx,
                 raster::Clip clip);

// A one-line underline under the cell at logical (x, y), width pixels long (mnemonics).
void drawUnderline(const DC& dc, RealFont& font, int x, int y, int width, raster::Clip clip);

} // namespace win16::gdi
