// Device contexts: where drawing goes (origin and visible region on the screen) and the state
// it is drawn with (selected objects, colours, position, clip).
#pragma once

#include "gdi/objects.h"
#include "win16/gdi.h"

#include <optional>
#include <span>
#include <vector>

namespace win16::gdi {

// What SaveDC keeps and RestoreDC brings back.
struct DCState {
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position{};
    std::optional<RECT> clip; // logical coordinates; none = no clip beyond the visible region
};

struct DC {
    static constexpr HandleKind kKind = HandleKind::DC;
    HDC handle = 0;
    HWND window = 0; // 0 for a display DC
    POINT origin{};  // screen position of logical (0,0)
    std::vector<RECT> visible; // screen rectangles the DC may draw on
    DCState state;
    std::vector<DCState> saved;
    std::vector<RECT> clipRects; // visible region ∩ clip ∩ screen, in screen coordinates

    // Recomputes clipRects after the visible region or the clip changed.
    void updateClip();
    RECT toScreen(const RECT& logical) const;
    // The clip rectangles further limited to a logical rectangle (ETO_CLIPPED, DrawText).
    std::vector<RECT> clipTo(const RECT& logical) const;
    // Whether a screen point lies inside the clip.
    bool drawsAt(int x, int y) const;
};

// The live DC behind a handle, or nullptr.
DC* dcFromHandle(HDC hdc);
// Whether an object is selected into any DC (such objects are not deleted).
bool selectedAnywhere(HGDIOBJ h);
// Frees every DC (shutdown).
void destroyAllDCs();

// The DC's selected objects; a stale selection falls back to the stock default.
const Brush& selectedBrush(const DC& dc);
const Pen& selectedPen(const DC& dc);
Font& selectedFont(const DC& dc);

} // namespace win16::gdi
