/*
 * Finds the parts that messages address and turns their stored right edges into rectangles for
 * painting, invalidating and SB_GETRECT. Edges are stored as given and resolved only when a
 * rectangle is asked for, so an edge of -1 follows the window's width. The bar's height comes from
 * the metrics of its font.
 */
#include "commctrl/status_state.h"

#include <algorithm>

namespace commctrl {

Part* StatusBar::partAt(int index)
{
    if (index == SB_SIMPLEID)
        return &simple;
    if (index < 0 || index >= static_cast<int>(parts.size()))
        return nullptr;
    return &parts[static_cast<std::size_t>(index)];
}

bool StatusBar::shows(int index) const
{
    // Only the kind of index is compared with the mode; whether an ordinary part exists is for
    // partAt to tell.
    return simpleMode == (index == SB_SIMPLEID);
}

void StatusBar::setEdges(const int* edges, int count)
{
    // Parts beyond count are dropped with their texts; added ones start empty and sunken. The
    // count must not be negative.
    parts.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        parts[static_cast<std::size_t>(i)].right = edges[i];
}

namespace {

int resolvedEdge(int edge, int clientWidth)
{
    // Tested before the clamp, as -1 is a marker and not a coordinate.
    if (edge == -1)
        return clientWidth - kBorderX;
    return std::clamp(edge, -kEdgeLimit, kEdgeLimit);
}

} // namespace

RECT partRect(const StatusBar& bar, int index, int clientWidth, int clientHeight)
{
    if (!bar.shows(index))
        return RECT{};
    if (index == SB_SIMPLEID)
        return RECT{kBorderX, kBorderY, clientWidth - kBorderX, clientHeight};
    if (index < 0 || index >= static_cast<int>(bar.parts.size()))
        return RECT{};
    const auto i = static_cast<std::size_t>(index);
    // Edges 100, 200 and -1 in a width of 300 give parts at 0..100, 102..200 and 202..300.
    const int left = i == 0 ? kBorderX : resolvedEdge(bar.parts[i - 1].right, clientWidth) + kPartSpacing;
    const int right = resolvedEdge(bar.parts[i].right, clientWidth);
    // An edge left of the part's start yields zero width, never a reversed rectangle.
    return RECT{left, kBorderY, std::max(left, right), clientHeight};
}

int barHeight(HWND hwnd, HFONT font)
{
    HDC hdc = GetDC(hwnd);
    HGDIOBJ previous = font ? SelectObject(hdc, font) : 0;
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    if (previous)
        SelectObject(hdc, previous);
    ReleaseDC(hwnd, hdc);
    // A font 16 pixels high gives 16 + 2 * 2 + 4 = 24.
    return tm.tmHeight + 2 * kBorderY + kHeightRoom;
}

int reportedLength(const Part& part)
{
    return static_cast<int>(std::min<std::size_t>(part.text.size(), 0xFFFF));
}

} // namespace commctrl
