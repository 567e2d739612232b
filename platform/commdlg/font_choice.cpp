// The font dialog's arithmetic: points and heights at 96 pixels per inch, styles from weights.
#include "commdlg/font_choice.h"

#include "win16/kernel.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace commdlg {
namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
// Weights from here up count as bold: 600 does, 500 does not.
constexpr int kBoldFrom = 600;
constexpr std::array<int, 16> kStandardSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The index is the sum of the style bits below: 0 regular, 1 bold, 2 italic, 3 both. Reordering
// the names would break styleOf, styleNamed and the dialog's style list.
constexpr std::array<const char*, 4> kStyles{"Regular", "Bold", "Italic", "Bold Italic"};
constexpr int kBoldBit = 1;
constexpr int kItalicBit = 2;

constexpr std::array<NamedColour, 16> kColours{{
    {"Black", RGB(0, 0, 0)},         {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},     {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},      {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},         {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},        {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
}};

bool sameNoCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    // The loop ends at the first terminator, so this holds only when both strings end together;
    // "Bold" does not match "Bold Italic".
    return *a == *b;
}

int styleOf(int weight, bool italic)
{
    return (weight >= kBoldFrom ? kBoldBit : 0) | (italic ? kItalicBit : 0);
}

// Gives the index into kStyles, or -1, the "none chosen" value, for a null or unknown name.
int styleNamed(LPCSTR name)
{
    if (!name)
        return -1;
    for (std::size_t i = 0; i < kStyles.size(); ++i)
        if (sameNoCase(kStyles[i], name))
            return static_cast<int>(i);
    return -1;
}

// The sign only tells character height from cell height, so it is dropped: -16 and 16 both give 16
// * 72 / 96 = 12 points.
int pointsOf(int height)
{
    return MulDiv(height < 0 ? -height : height, kPointsPerInch, kScreenDpi);
}

bool isBold(const LOGFONT& lf)
{
    return lf.lfWeight >= kBoldFrom;
}

} // namespace

std::span<const NamedColour> standardColours()
{
    return kColours;
}

std::span<const char* const> styleNames()
{
    return kStyles;
}

// CF_INITTOLOGFONTSTRUCT takes precedence: the style name is read only when the LOGFONT is not
// used. With neither flag, face, style and size stay "none chosen".
FontStart startOf(const CHOOSEFONT& cf)
{
    FontStart start;
    start.choice.colour = cf.rgbColors;
    const bool fromLogFont = (cf.Flags & CF_INITTOLOGFONTSTRUCT) && cf.lpLogFont;
    if (fromLogFont) {
        start.logFont = *cf.lpLogFont;
        // The caller's array may be filled without a terminator, and the face is read below as a C
        // string.
        start.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
        const LOGFONT& lf = start.logFont;
        start.choice.face = lf.lfFaceName;
        start.choice.style = styleOf(lf.lfWeight, lf.lfItalic != 0);
        // A height of 0 asks the GDI for its default, so it counts as no size chosen.
        start.choice.points = lf.lfHeight ? pointsOf(lf.lfHeight) : 0;
        start.choice.underline = lf.lfUnderline != 0;
        start.choice.strikeout = lf.lfStrikeOut != 0;
    } else if (cf.Flags & CF_USESTYLE) {
        start.choice.style = styleNamed(cf.lpszStyle);
    }
    return start;
}

std::vector<int> offeredSizes(const CHOOSEFONT& cf, int startPoints)
{
    std::vector<int> sizes(kStandardSizes.begin(), kStandardSizes.end());
    if (startPoints > 0 && std::find(sizes.begin(), sizes.end(), startPoints) == sizes.end()) {
        sizes.push_back(startPoints);
        std::sort(sizes.begin(), sizes.end());
    }
    // The limits come last, so they can also remove the start's own size. Limits of 10 to 14 leave
    // 10, 11, 12 and 14 of the standard sizes.
    if (cf.Flags & CF_LIMITSIZE)
        std::erase_if(sizes, [&](int s) { return s < cf.nSizeMin || s > cf.nSizeMax; });
    return sizes;
}

LOGFONT chosenLogFont(const FontStart& start, const FontChoice& choice, bool effects)
{
    LOGFONT lf = start.logFont;
    if (!choice.face.empty()) {
        // string::copy writes no terminator; the zeros put here supply it, since at most
        // LF_FACESIZE - 1 characters are copied.
        std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
        choice.face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    }
    // With a style of -1 the start's weight and italic flag stay as they are.
    if (choice.style >= 0) {
        lf.lfWeight = static_cast<SHORT>(choice.style & kBoldBit ? FW_BOLD : FW_NORMAL);
        lf.lfItalic = (choice.style & kItalicBit) ? 1 : 0;
    }
    // Points are coarser than heights and lose the sign: a start of 16 reads as 12 points, and
    // converting back would give -16. So the height is replaced only when the size differs or
    // there was no height.
    if (choice.points > 0 && (choice.points != start.choice.points || lf.lfHeight == 0)) {
        lf.lfHeight = static_cast<SHORT>(-MulDiv(choice.points, kScreenDpi, kPointsPerInch));
        // A width made for the old height would distort the new one; 0 lets the GDI choose the
        // matching width.
        lf.lfWidth = 0;
    }
    if (effects) {
        lf.lfUnderline = choice.underline ? 1 : 0;
        lf.lfStrikeOut = choice.strikeout ? 1 : 0;
    }
    return lf;
}

// Writes through lpLogFont without a test; checkRecord has refused a null one before the dialog
// runs.
void writeChoice(CHOOSEFONT& cf, const FontStart& start, const FontChoice& choice)
{
    const bool effects = (cf.Flags & CF_EFFECTS) != 0;
    const LOGFONT lf = chosenLogFont(start, choice, effects);
    *cf.lpLogFont = lf;
    const int points = choice.points > 0 ? choice.points : pointsOf(lf.lfHeight);
    // The record holds tenths of a point, so 12 points are stored as 120.
    cf.iPointSize = points * 10;
    if (effects)
        cf.rgbColors = choice.colour;
    // Taken from the finished LOGFONT rather than from the choice, whose style may be -1 and could
    // not index kStyles.
    const int style = styleOf(lf.lfWeight, lf.lfItalic != 0);
    cf.nFontType = static_cast<WORD>(SCREEN_FONTTYPE | (isBold(lf) ? BOLD_FONTTYPE : REGULAR_FONTTYPE) |
                                     (lf.lfItalic ? ITALIC_FONTTYPE : 0));
    // Only the name and its terminator are written: the longest, "Bold Italic", needs 12 bytes.
    if ((cf.Flags & CF_USESTYLE) && cf.lpszStyle) {
        const char* name = kStyles[static_cast<std::size_t>(style)];
        std::memcpy(cf.lpszStyle, name, std::strlen(name) + 1);
    }
}

} // namespace commdlg
