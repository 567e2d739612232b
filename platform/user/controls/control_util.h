// Helpers shared by the control classes: notifications, fonts, backgrounds and painting.
#pragma once

#include "win16.h"

#include <string>
#include <string_view>

namespace win16::user::controls {

// WM_COMMAND to the parent: wParam = the control's id, lParam = MAKELONG(control, code).
void notifyParent(HWND hwnd, WORD code);

DWORD styleOf(HWND hwnd);
std::string windowText(HWND hwnd);
// The font a control draws with: the one set by WM_SETFONT, or the system font.
HFONT effectiveFont(HFONT font);
// The background brush of a control, asked of its parent with WM_CTLCOLOR; the parent may
// also set the DC's text and background colours. Without an answer the system colours given
// serve, and the DC's colours are set to them.
HBRUSH backgroundBrush(HWND hwnd, HDC hdc, WORD ctlType, int backColor, int textColor);
COLORREF sysColor(int index);

// The height of a text line and the average character width of the DC's font.
int lineHeight(HDC hdc);
int averageCharWidth(HDC hdc);

// BeginPaint/EndPaint with the control's font selected for the scope.
class PaintScope {
public:
    PaintScope(HWND hwnd, HFONT font);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return ps.hdc; }

private:
    HWND hwnd;
    PAINTSTRUCT ps{};
    HGDIOBJ oldFont = 0;
};

// GetDC/ReleaseDC with the control's font selected, for measuring outside WM_PAINT.
class MeasureDC {
public:
    MeasureDC(HWND hwnd, HFONT font);
    ~MeasureDC();
    MeasureDC(const MeasureDC&) = delete;
    MeasureDC& operator=(const MeasureDC&) = delete;
    HDC dc() const { return hdc; }

private:
    HWND hwnd;
    HDC hdc;
    HGDIOBJ oldFont = 0;
};

// A control's label drawn with DrawText ("&" underlines the next letter); disabled labels
// are grey and embossed.
void drawLabel(HDC hdc, std::string_view text, RECT rect, UINT format, bool enabled, COLORREF color);

// Starts a mouse press of a control: it takes the focus and the capture.
void beginMousePress(HWND hwnd, bool& tracking);
// Ends a mouse press of a control: clears its flag and gives up the capture it took.
void endMousePress(HWND hwnd, bool& tracking);

// Sets a scroll bar of the control's frame to the range 0..max and the position pos. The frame
// is redrawn only when either changes, so that a caret move or a focus change does not paint
// the frame again.
void setScrollBar(HWND hwnd, int bar, int max, int pos);

// WM_SETFONT: stores the font and repaints when asked to.
void setFont(HWND hwnd, HFONT& slot, WPARAM font, LPARAM redraw);

} // namespace win16::user::controls
