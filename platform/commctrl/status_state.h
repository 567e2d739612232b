// The state of one status window: its parts (right edges, texts, border types), the single text
// of the simple mode, and its font; and the geometry derived from them.
#pragma once

#include "commctrl.h"
#include "win16.h"

#include <string>
#include <vector>

namespace commctrl {

// What SB_GETBORDERS reports: no horizontal border, 2 pixels above the parts, 2 between them.
constexpr int kBorderX = 0;
constexpr int kBorderY = 2;
constexpr int kPartSpacing = 2;
// Pixels of room above and below the text inside the part borders, added to the bar's height.
constexpr int kHeightRoom = 4;
// From a part's left edge to its text: the border and a small margin.
constexpr int kTextInset = 3;
// The border bits of SB_SETTEXT's word parameter that the control keeps.
constexpr WPARAM kBorderMask = SBT_NOBORDERS | SBT_POPOUT;
// Part edges beyond this distance from the window are taken as lying at it, so that the
// geometry never overflows whatever edges a caller gives.
constexpr int kEdgeLimit = 1 << 20;

struct Part {
    int right = -1; // right edge in client coordinates, -1 = the window's right edge
    std::string text;
    WPARAM type = 0; // 0 sunken, SBT_NOBORDERS, SBT_POPOUT
};

struct StatusBar {
    std::vector<Part> parts = std::vector<Part>(1);
    Part simple; // the text of part SB_SIMPLEID, shown alone in simple mode
    bool simpleMode = false;
    HFONT font = 0; // 0: the system font
    bool placing = false; // moving itself, so the WM_SIZE that follows is its own

    // The part a message addresses: an existing part, or the simple part for SB_SIMPLEID.
    Part* partAt(int index);
    // True when that part is what the window shows now (parts, or the simple text).
    bool shows(int index) const;
    // Replaces the edges; the parts that remain keep their texts and border types.
    void setEdges(const int* edges, int count);
};

// The rectangle of a shown part in a client area of the given size (empty if hidden).
RECT partRect(const StatusBar& bar, int index, int clientWidth, int clientHeight);
// The bar's height for its font: the font's height, the vertical borders and some room.
int barHeight(HWND hwnd, HFONT font);
// The length SB_GETTEXT and SB_GETTEXTLENGTH report, limited to what their low word holds.
int reportedLength(const Part& part);

} // namespace commctrl
