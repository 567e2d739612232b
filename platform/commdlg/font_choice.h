// What the font dialog chooses, apart from its windows: the start taken from a CHOOSEFONT
// record, the lists it offers, and the LOGFONT and record fields that a choice gives.
#pragma once

#include "commdlg.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace commdlg {

struct NamedColour {
    const char* name;
    COLORREF colour;
};

// The sixteen standard colours, in the order the colour list shows them.
std::span<const NamedColour> standardColours();
// "Regular", "Bold", "Italic", "Bold Italic": the styles every face has (the GDI makes
// missing bold and italic faces from the regular one).
std::span<const char* const> styleNames();

// The user's choice. An empty face, a style of -1 and a size of 0 mean "none chosen": the
// record keeps what it had for that part.
struct FontChoice {
    std::string face;
    int style = -1;
    int points = 0;
    bool underline = false;
    bool strikeout = false;
    COLORREF colour = 0;
};

// The dialog's start: the record's font (or a zeroed one) and the choice it amounts to.
struct FontStart {
    LOGFONT logFont{};
    FontChoice choice;
};

FontStart startOf(const CHOOSEFONT& cf);
// Sizes in points from 8 to 72, limited by CF_LIMITSIZE; the start's own size is among them
// when the limits allow it.
std::vector<int> offeredSizes(const CHOOSEFONT& cf, int startPoints);
// The LOGFONT of a choice: the start's font with the chosen parts put in. A size equal to the
// start's keeps the start's exact height.
LOGFONT chosenLogFont(const FontStart& start, const FontChoice& choice, bool effects);
// Writes a confirmed choice into the record: the LOGFONT, iPointSize, nFontType, and as the
// flags ask, the colour and the style's name.
void writeChoice(CHOOSEFONT& cf, const FontStart& start, const FontChoice& choice);

} // namespace commdlg
