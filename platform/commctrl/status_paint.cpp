/*
 * Paints a status window from its state, which it only reads. It lays down the background, then
 * draws either the simple text alone or those parts that meet the update rectangle, taking their
 * places from partRect. Each part gets its border first and then its text, clipped inside that
 * border. The font, background mode and text colour set for the drawing are put back before
 * EndPaint.
 */
#include "commctrl/status_paint.h"

#include "commctrl/drawing.h"

#include <algorithm>

namespace commctrl {
namespace {

// The most characters one ExtTextOut call takes; a part never shows more.
constexpr std::size_t kMaxDrawnChars = 0xFFFF;

void drawBorder(HDC hdc, const RECT& r, WPARAM type)
{
    // SBT_NOBORDERS wins when both bits are set.
    if (type & SBT_NOBORDERS)
        return;
    drawEdge3d(hdc, r, (type & SBT_POPOUT) ? Edge::Raised : Edge::Sunken);
}

// Left aligned after a small margin, vertically centred, clipped to the inside of the border.
void drawText(HDC hdc, const RECT& r, const std::string& text, const TEXTMETRIC& tm)
{
    if (text.empty())
        return;
    // One pixel in on each side, so that the text cannot draw over the border.
    const RECT inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (inside.right <= inside.left || inside.bottom <= inside.top)
        return;
    // An inside height of 20 and a font height of 16 leave 2 pixels above the text. A font taller
    // than the inside gives a negative offset and is clipped at both ends.
    const int y = inside.top + (inside.bottom - inside.top - tm.tmHeight) / 2;
    const auto count = static_cast<UINT>(std::min(text.size(), kMaxDrawnChars));
    ExtTextOut(hdc, r.left + kTextInset, y, ETO_CLIPPED, &inside, text.c_str(), count, nullptr);
}

void drawPart(HDC hdc, const RECT& r, const Part& part, const TEXTMETRIC& tm)
{
    drawBorder(hdc, r, part.type);
    drawText(hdc, r, part.text, tm);
}

bool needsPaint(const RECT& part, const RECT& update)
{
    // Parts without width are left out here; partRect gives such a rectangle when a part's right
    // edge is not beyond its left.
    RECT common;
    return part.right > part.left && IntersectRect(&common, &part, &update);
}

} // namespace

void paintStatusBar(HWND hwnd, const StatusBar& bar)
{
    PAINTSTRUCT ps{};
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    // The background is filled here because the window procedure answers WM_ERASEBKGND without
    // drawing.
    fillSysColor(hdc, client, COLOR_BTNFACE);
    HGDIOBJ previousFont = bar.font ? SelectObject(hdc, bar.font) : 0;
    const int previousMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    TEXTMETRIC tm{};
    // Read after the font is selected, so that the height used for centring is that of the bar's
    // own font.
    GetTextMetrics(hdc, &tm);
    if (bar.simpleMode) {
        drawPart(hdc, partRect(bar, SB_SIMPLEID, client.right, client.bottom), bar.simple, tm);
    } else {
        for (std::size_t i = 0; i < bar.parts.size(); ++i) {
            const RECT r = partRect(bar, static_cast<int>(i), client.right, client.bottom);
            if (needsPaint(r, ps.rcPaint))
                drawPart(hdc, r, bar.parts[i], tm);
        }
    }
    SetTextColor(hdc, previousColor);
    SetBkMode(hdc, previousMode);
    if (previousFont)
        SelectObject(hdc, previousFont);
    EndPaint(hwnd, &ps);
}

} // namespace commctrl
