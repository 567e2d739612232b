/*
 * Measures item texts with the system font and turns them into rectangles, which painting and hit
 * testing then share. A bar flows its items left to right over as many rows as the width requires,
 * while a popup stacks them in one column whose width comes from the widest texts. Both start at
 * their own origin, so callers shift the results to where the menu lies. Nothing is cached: after
 * a change to the items or the width, the layout has to be computed again.
 */
#include "user/menu_layout.h"

#include "user/metrics.h"
#include "win16.h"

#include <algorithm>
#include <string_view>

namespace win16::user {
namespace {

// A DC of the screen with the menu font, for measuring texts.
class MeasureDC {
public:
    MeasureDC() : dc(GetDC(0)) { old = SelectObject(dc, GetStockObject(SYSTEM_FONT)); }
    // The DC's former font goes back before the DC is released, which is why the object cannot be
    // copied: a second destructor would release the same DC again.
    ~MeasureDC()
    {
        SelectObject(dc, old);
        ReleaseDC(0, dc);
    }
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;

    int width(std::string_view text) const
    {
        if (text.empty())
            return 0;
        // DT_CALCRECT grows this empty rectangle to the text's extent and draws nothing.
        RECT r{0, 0, 0, 0};
        DrawText(dc, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
        return r.right - r.left;
    }

private:
    HDC dc;
    HGDIOBJ old = 0;
};

// Without a tab, find gives npos and the whole text is the left part. The view points into text,
// which must outlive it.
std::string_view leftPart(const std::string& text)
{
    return std::string_view(text).substr(0, text.find('\t'));
}

std::string_view rightPart(const std::string& text)
{
    const auto tab = text.find('\t');
    return tab == std::string::npos ? std::string_view{} : std::string_view(text).substr(tab + 1);
}

} // namespace

BarLayout layoutBar(const Menu& menu, int width)
{
    BarLayout layout;
    if (menu.items.empty())
        return layout;
    MeasureDC dc;
    const int row = metrics::kMenu;
    int x = 0;
    int y = 0;
    for (const MenuItem& item : menu.items) {
        const int w = dc.width(leftPart(item.text)) + 2 * kBarItemPadding;
        // The test for x > 0 keeps an item wider than the bar, or a break on the first item, from
        // leaving an empty row. In a width of 100, items 60 and 50 wide give 110, so the second
        // starts the next row at x 0.
        if (x > 0 && (x + w > width || (item.flags & MF_MENUBREAK))) {
            x = 0;
            y += row;
        }
        layout.items.push_back(RECT{x, y, x + w, y + row});
        x += w;
    }
    // The extra pixel is the line that paintBar draws along the bottom edge.
    layout.height = y + row + 1;
    return layout;
}

PopupLayout layoutPopup(const Menu& menu)
{
    PopupLayout layout;
    MeasureDC dc;
    int leftWidth = 0;
    int rightWidth = 0;
    for (const MenuItem& item : menu.items) {
        leftWidth = std::max(leftWidth, dc.width(leftPart(item.text)));
        rightWidth = std::max(rightWidth, dc.width(rightPart(item.text)));
    }
    const int tabGap = rightWidth > 0 ? kTabGap : 0;
    // With a left part of 50 and a right part of 30, inner is 16 + 50 + 24 + 30 + 16 = 136, the
    // tab column lies at 2 + 16 + 50 + 24 = 92 and the window is 140 wide.
    const int inner = kCheckColumn + leftWidth + tabGap + rightWidth + kPopupRightMargin;
    int y = kPopupBorder;
    for (const MenuItem& item : menu.items) {
        const int h = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : metrics::kMenu;
        layout.items.push_back(RECT{kPopupBorder, y, kPopupBorder + inner, y + h});
        y += h;
    }
    layout.tabColumn = kPopupBorder + kCheckColumn + leftWidth + tabGap;
    layout.size = SIZE{inner + 2 * kPopupBorder, y + kPopupBorder};
    return layout;
}

// Right and bottom edges are exclusive, so a point on the border of two neighbours belongs to one
// of them only. Separators are hit like other items.
int itemAt(const std::vector<RECT>& items, POINT pt)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RECT& r = items[i];
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace win16::user
