/*
 * Backs the control classes with shared window queries, colour and font choices, device context
 * scopes and mouse press handling. The two scope classes put a font into a device context on
 * construction and restore the old one on destruction, so measuring and drawing belong inside such
 * a scope. Pressing and releasing the mouse share a tracking flag that the caller owns.
 */
#include "user/controls/control_util.h"


namespace win16::user::controls {

void notifyParent(HWND hwnd, WORD code)
{
    HWND parent = GetParent(hwnd);
    if (parent)
        SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELONG(hwnd, code));
}

DWORD styleOf(HWND hwnd)
{
    return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
}

std::string windowText(HWND hwnd)
{
    // One extra character leaves room for the terminator that GetWindowText writes; the resize
    // then cuts the string to the count really copied.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

HFONT effectiveFont(HFONT font)
{
    return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

COLORREF sysColor(int index)
{
    return static_cast<COLORREF>(GetSysColor(index));
}

HBRUSH backgroundBrush(HWND hwnd, HDC hdc, WORD ctlType, int backColor, int textColor)
{
    HWND parent = GetParent(hwnd);
    if (parent) {
        auto brush = static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, hdc, MAKELONG(hwnd, ctlType)));
        if (brush)
            return brush;
    }
    // Reached without a parent or when it returns no brush, so text drawn later still gets
    // matching colours.
    SetTextColor(hdc, sysColor(textColor));
    SetBkColor(hdc, sysColor(backColor));
    return GetSysColorBrush(backColor);
}

int lineHeight(HDC hdc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    // A result of at least 1 keeps callers that divide by the height from dividing by zero.
    return tm.tmHeight > 0 ? tm.tmHeight : 1;
}

int averageCharWidth(HDC hdc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    return tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 1;
}

PaintScope::PaintScope(HWND hwnd, HFONT font) : hwnd(hwnd)
{
    BeginPaint(hwnd, &ps);
    if (ps.hdc)
        oldFont = SelectObject(ps.hdc, effectiveFont(font));
}

PaintScope::~PaintScope()
{
    // The old font goes back before EndPaint, because the device context must not be used after
    // that call.
    if (ps.hdc && oldFont)
        SelectObject(ps.hdc, oldFont);
    EndPaint(hwnd, &ps);
}

MeasureDC::MeasureDC(HWND hwnd, HFONT font) : hwnd(hwnd), hdc(GetDC(hwnd))
{
    if (hdc)
        oldFont = SelectObject(hdc, effectiveFont(font));
}

MeasureDC::~MeasureDC()
{
    if (hdc && oldFont)
        SelectObject(hdc, oldFont);
    if (hdc)
        ReleaseDC(hwnd, hdc);
}

void drawLabel(HDC hdc, std::string_view text, RECT rect, UINT format, bool enabled, COLORREF color)
{
    std::string s(text);
    SetBkMode(hdc, TRANSPARENT);
    // The highlight copy lies one pixel right and down, and the shadow copy drawn over it gives
    // the embossed look.
    if (!enabled) {
        RECT shifted = rect;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(hdc, sysColor(COLOR_BTNHIGHLIGHT));
        DrawText(hdc, s.c_str(), static_cast<int>(s.size()), &shifted, format);
        color = sysColor(COLOR_BTNSHADOW);
    }
    SetTextColor(hdc, color);
    DrawText(hdc, s.c_str(), static_cast<int>(s.size()), &rect, format);
}

void beginMousePress(HWND hwnd, bool& tracking)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    tracking = true;
    SetCapture(hwnd);
}

void endMousePress(HWND hwnd, bool& tracking)
{
    bool wasTracking = tracking;
    tracking = false;
    // The capture is released only if this press was under way and the window still holds it, so
    // another window's capture stays untouched.
    if (wasTracking && GetCapture() == hwnd)
        ReleaseCapture();
}

void setScrollBar(HWND hwnd, int bar, int max, int pos)
{
    int oldMin = 0;
    int oldMax = 0;
    GetScrollRange(hwnd, bar, &oldMin, &oldMax);
    if (oldMin == 0 && oldMax == max && GetScrollPos(hwnd, bar) == pos)
        return;
    // The range is set without redrawing, so the position call paints both changes at once.
    SetScrollRange(hwnd, bar, 0, max, FALSE);
    SetScrollPos(hwnd, bar, pos, TRUE);
}

void setFont(HWND hwnd, HFONT& slot, WPARAM font, LPARAM redraw)
{
    slot = static_cast<HFONT>(font);
    if (LOWORD(redraw))
        InvalidateRect(hwnd, nullptr, TRUE);
}

} // namespace win16::user::controls
