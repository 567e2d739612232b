/*
 * Keeps one fixed table of colours and serves it both as plain values and as brushes. A fill's
 * brush argument is resolved either directly from the table or through the object lookup.
 * createSysColorBrushes must run before GetSysColorBrush, which until then returns 0 for every
 * index.
 */
#include "gdi/syscolors.h"

#include "gdi/objects.h"
#include "win16/user.h"

#include <array>

namespace win16::gdi {
namespace {

// The position is the COLOR_* index, so the order must match those constants. An entry left out at
// the end would silently become black.
constexpr std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> kScheme = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(0, 128, 128),   // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(192, 192, 192), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(192, 192, 192), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

std::array<HBRUSH, kScheme.size()> brushes{};

bool known(int index)
{
    return index >= 0 && index < static_cast<int>(kScheme.size());
}

} // namespace

std::optional<COLORREF> sysColor(int index)
{
    if (!known(index))
        return std::nullopt;
    return kScheme[static_cast<std::size_t>(index)];
}

std::optional<BrushPaint> brushPaint(HBRUSH hbr)
{
    // Values from 1 to the table's size are taken as index + 1 before any lookup, so 6 means entry
    // 5, white. Brush handles must therefore lie above that range.
    if (hbr != 0 && hbr <= kScheme.size())
        return BrushPaint{true, kScheme[hbr - 1u]};
    const Brush* b = lookup<Brush>(hbr);
    if (b == nullptr)
        return std::nullopt;
    return BrushPaint{!b->hollow, b->color};
}

// Each call adds new brush objects and overwrites the stored handles, so it belongs in start-up
// only.
void createSysColorBrushes()
{
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        auto b = std::make_unique<Brush>();
        b->stock = true;
        b->color = kScheme[i];
        brushes[i] = addObject(std::move(b));
    }
}

} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

DWORD GetSysColor(int nIndex)
{
    // An unknown index gives 0, which callers cannot tell from black.
    return sysColor(nIndex).value_or(0);
}

HBRUSH GetSysColorBrush(int nIndex)
{
    return known(nIndex) ? brushes[static_cast<std::size_t>(nIndex)] : 0;
}

} // extern "C"
