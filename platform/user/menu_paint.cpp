/*
 * Paints menu bars and popup windows from a menu's items and a layout computed beforehand. Both
 * painters fill the background, select the system font that the layout was measured with, and walk
 * items and rectangles side by side. Item colours come from one place, so bar and popup show
 * greyed and highlighted items alike. The layout must belong to the menu's present items, because
 * rectangles and items are matched by index alone.
 */
#include "user/menu_paint.h"

#include "win16.h"

#include <string_view>

namespace win16::user {
namespace {

struct ItemColours {
    COLORREF text;
    int background; // COLOR_* index
};

// A highlighted item that cannot be selected still gets the highlight background, but its text
// stays grey, so moving over it with the keyboard remains visible.
ItemColours coloursOf(const MenuItem& item, bool highlighted)
{
    if (highlighted)
        return {GetSysColor(isSelectable(item) ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT), COLOR_HIGHLIGHT};
    const bool grey = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    return {grey ? GetSysColor(COLOR_GRAYTEXT) : GetSysColor(COLOR_MENUTEXT), COLOR_MENU};
}

// The rectangle is taken by value because DrawText needs a pointer to one it may write to.
void drawPart(HDC hdc, std::string_view text, RECT r, UINT align)
{
    if (!text.empty())
        DrawText(hdc, text.data(), static_cast<int>(text.size()), &r, align | DT_SINGLELINE | DT_VCENTER);
}

// A check mark in the item's left column.
void drawCheck(HDC hdc, const RECT& item, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(hdc, pen);
    const int x = item.left + 4;
    const int y = (item.top + item.bottom) / 2;
    // Draws the same two-stroke tick twice, one pixel apart, to thicken it. For an item from 0 to
    // 20, y is 10, and the first pass at x 4 runs from (4, 9) through (7, 12) towards (13, 6).
    for (int d = 0; d < 2; ++d) {
        MoveToEx(hdc, x, y - 1 + d, nullptr);
        LineTo(hdc, x + 3, y + 2 + d);
        LineTo(hdc, x + 9, y - 4 + d);
    }
    // The pen has to leave the DC before it is deleted.
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void drawSeparator(HDC hdc, const RECT& item)
{
    // Two one-pixel lines make a groove. For an item from 10 to 18 the middle is 14, so the shadow
    // lies at 13 and the light line at 14.
    const int y = (item.top + item.bottom) / 2 - 1;
    RECT shadow{item.left + 1, y, item.right - 1, y + 1};
    RECT light{item.left + 1, y + 1, item.right - 1, y + 2};
    FillRect(hdc, &shadow, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(hdc, &light, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

void drawPopupItem(HDC hdc, const MenuItem& item, const RECT& r, int tabColumn, bool highlighted)
{
    // Separators return before the background is filled, so a highlight does not show on them.
    if (item.flags & MF_SEPARATOR) {
        drawSeparator(hdc, r);
        return;
    }
    const ItemColours c = coloursOf(item, highlighted);
    FillRect(hdc, &r, GetSysColorBrush(c.background));
    SetTextColor(hdc, c.text);
    if (item.flags & MF_CHECKED)
        drawCheck(hdc, r, c.text);
    const std::string_view text = item.text;
    const auto tab = text.find('\t');
    // The left text ends at the tab column shared by all items. With no tab, tab is npos and
    // substr yields the whole text.
    drawPart(hdc, text.substr(0, tab), RECT{r.left + kCheckColumn, r.top, tabColumn, r.bottom}, DT_LEFT);
    if (tab != std::string_view::npos)
        drawPart(hdc, text.substr(tab + 1), RECT{tabColumn, r.top, r.right - kPopupRightMargin, r.bottom}, DT_RIGHT);
    if (isPopupItem(item)) {
        const int x = r.right - kPopupRightMargin / 2 - 2;
        const int y = (r.top + r.bottom) / 2;
        HBRUSH brush = CreateSolidBrush(c.text);
        // Builds a right-pointing triangle from four columns, 7, 5, 3 and 1 pixels high, centred
        // on y. It lies in the right margin, which the text after a tab leaves free.
        for (int i = 0; i < 4; ++i) {
            RECT arrow{x + i, y - 3 + i, x + i + 1, y + 4 - i};
            FillRect(hdc, &arrow, brush);
        }
        DeleteObject(brush);
    }
}

} // namespace

void paintBar(HDC hdc, const Menu& menu, const RECT& bar, const BarLayout& layout, int highlighted)
{
    FillRect(hdc, &bar, GetSysColorBrush(COLOR_MENU));
    SetBkMode(hdc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    // Stops at the shorter list, so a layout with fewer rectangles than the menu has items is not
    // read past its end.
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        RECT r = layout.items[i];
        // Layout rectangles count from the bar's corner and have to be moved to the bar's place in
        // the DC.
        OffsetRect(&r, bar.left, bar.top);
        const ItemColours c = coloursOf(item, static_cast<int>(i) == highlighted);
        FillRect(hdc, &r, GetSysColorBrush(c.background));
        SetTextColor(hdc, c.text);
        const std::string_view text = item.text;
        drawPart(hdc, text.substr(0, text.find('\t')), r, DT_CENTER);
    }
    RECT line{bar.left, bar.bottom - 1, bar.right, bar.bottom};
    FillRect(hdc, &line, GetSysColorBrush(COLOR_WINDOWFRAME));
    // Gives the caller's DC its former font back.
    SelectObject(hdc, oldFont);
}

void paintPopup(HDC hdc, const Menu& menu, const PopupLayout& layout, int highlighted)
{
    RECT all{0, 0, layout.size.cx, layout.size.cy};
    FillRect(hdc, &all, GetSysColorBrush(COLOR_MENU));
    // The edge can be drawn before the items because their rectangles start kPopupBorder inside it
    // and do not paint over it.
    DrawEdge(hdc, &all, EDGE_RAISED, BF_RECT);
    SetBkMode(hdc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    for (std::size_t i = 0; i < menu.items.size() && i < layout.items.size(); ++i)
        drawPopupItem(hdc, menu.items[i], layout.items[i], layout.tabColumn, static_cast<int>(i) == highlighted);
    SelectObject(hdc, oldFont);
}

} // namespace win16::user
