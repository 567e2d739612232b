// Drawing of the "Button" class in the grey 3-D look.
#include "user/controls/button.h"
#include "user/controls/control_util.h"

#include <cmath>

namespace win16::user::controls {
namespace {

constexpr int kBoxSize = 13;
constexpr int kTextGap = 4;
constexpr int kGroupTextIndent = 8;
constexpr int kEdgeWidth = 2;

void line(HDC hdc, int x0, int y0, int x1, int y1, COLORREF color)
{
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(hdc, pen);
    MoveToEx(hdc, x0, y0, nullptr);
    LineTo(hdc, x1, y1);
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void drawPushButton(HDC hdc, HWND hwnd, const ButtonState& s, bool enabled)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    bool isDefault = buttonType(hwnd) == BS_DEFPUSHBUTTON;
    if (isDefault || s.pushed) {
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&rc, -1, -1);
    }
    if (s.pushed)
        FrameRect(hdc, &rc, GetSysColorBrush(COLOR_BTNSHADOW));
    else
        DrawEdge(hdc, &rc, EDGE_RAISED, BF_RECT);
    // The label stays inside the 3-D edge: one that is too long is cut, not drawn over it.
    RECT text = rc;
    InflateRect(&text, -kEdgeWidth, -kEdgeWidth);
    if (s.pushed)
        OffsetRect(&text, 1, 1);
    drawLabel(hdc, windowText(hwnd), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled,
              sysColor(COLOR_BTNTEXT));
    if (s.focused) {
        RECT focus = rc;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(hdc, &focus);
    }
}

// The label of a check box or radio button beside its mark, with the focus rectangle round it.
void drawSideLabel(HDC hdc, HWND hwnd, const ButtonState& s, RECT rc, bool enabled)
{
    std::string text = windowText(hwnd);
    drawLabel(hdc, text, rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE, enabled, GetTextColor(hdc));
    if (!s.focused || text.empty())
        return;
    RECT size = rc;
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &size, DT_CALCRECT | DT_SINGLELINE);
    int height = size.bottom - size.top;
    RECT focus{rc.left - 1, rc.top + (rc.bottom - rc.top - height) / 2 - 1, size.right + 1, 0};
    focus.bottom = focus.top + height + 2;
    DrawFocusRect(hdc, &focus);
}

// A tick, three pixels thick: down for three columns, then up for four.
void drawCheckMark(HDC hdc, const RECT& box, COLORREF color)
{
    for (int i = 0; i < 7; ++i) {
        int x = box.left + 3 + i;
        int top = box.top + (i <= 2 ? 5 + i : 9 - i);
        line(hdc, x, top, x, top + 3, color);
    }
}

void drawCheckBox(HDC hdc, const RECT& box, const ButtonState& s, bool enabled)
{
    RECT inner = box;
    bool grey = !enabled || s.pushed || s.check == BST_INDETERMINATE;
    FillRect(hdc, &inner, GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW));
    DrawEdge(hdc, &inner, EDGE_SUNKEN, BF_RECT);
    if (s.check)
        drawCheckMark(hdc, box, sysColor(enabled && s.check == BST_CHECKED ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
}

// A sunken circle: the upper-left half of each ring dark, the lower-right half light.
void drawRadioMark(HDC hdc, const RECT& box, const ButtonState& s, bool enabled)
{
    const double centre = (kBoxSize - 2) / 2.0;
    COLORREF inside = sysColor(!enabled || s.pushed ? COLOR_BTNFACE : COLOR_WINDOW);
    for (int y = 0; y < kBoxSize - 1; ++y) {
        for (int x = 0; x < kBoxSize - 1; ++x) {
            double d = std::hypot(x - centre, y - centre);
            bool upperLeft = x + y < kBoxSize - 2;
            COLORREF c;
            if (d > 6.0)
                continue;
            if (d > 5.0)
                c = sysColor(upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
            else if (d > 4.0)
                c = sysColor(upperLeft ? COLOR_WINDOWFRAME : COLOR_BTNFACE);
            else if (s.check && d <= 1.9)
                c = sysColor(enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW);
            else
                c = inside;
            SetPixel(hdc, box.left + x, box.top + y, c);
        }
    }
}

void drawMarkedButton(HDC hdc, HWND hwnd, const ButtonState& s, bool enabled)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, backgroundBrush(hwnd, hdc, CTLCOLOR_BTN, COLOR_BTNFACE, COLOR_BTNTEXT));
    bool leftText = (styleOf(hwnd) & BS_LEFTTEXT) != 0;
    int top = rc.top + (rc.bottom - rc.top - kBoxSize) / 2;
    int boxLeft = leftText ? rc.right - kBoxSize : rc.left;
    RECT box{boxLeft, top, boxLeft + kBoxSize, top + kBoxSize};
    if (isRadio(buttonType(hwnd)))
        drawRadioMark(hdc, box, s, enabled);
    else
        drawCheckBox(hdc, box, s, enabled);
    RECT text = rc;
    if (leftText)
        text.right = box.left - kTextGap;
    else
        text.left = box.right + kTextGap;
    drawSideLabel(hdc, hwnd, s, text, enabled);
}

// A group box: an etched frame whose top line runs through the middle of the caption. Its
// inside stays as the parent painted it, so that the controls within show through; only the
// strip that holds the caption is cleared, so that a longer caption before leaves no trace.
void drawGroupBox(HDC hdc, HWND hwnd, bool enabled)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HBRUSH background = backgroundBrush(hwnd, hdc, CTLCOLOR_BTN, COLOR_BTNFACE, COLOR_BTNTEXT);
    COLORREF textColor = GetTextColor(hdc);
    std::string text = windowText(hwnd);
    int textHeight = lineHeight(hdc);
    RECT strip{rc.left + kGroupTextIndent, rc.top, rc.right - kGroupTextIndent, rc.top + textHeight};
    FillRect(hdc, &strip, background);
    RECT frame{rc.left, rc.top + textHeight / 2, rc.right, rc.bottom};
    DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
    if (text.empty())
        return;
    RECT caption{rc.left + kGroupTextIndent, rc.top, rc.right - kGroupTextIndent, rc.top + textHeight};
    DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &caption, DT_CALCRECT | DT_SINGLELINE);
    caption.bottom = rc.top + textHeight;
    FillRect(hdc, &caption, background);
    drawLabel(hdc, text, caption, DT_LEFT | DT_SINGLELINE, enabled, textColor);
}

} // namespace

void paintButton(HWND hwnd, const ButtonState& s)
{
    PaintScope paint(hwnd, s.font);
    HDC hdc = paint.dc();
    bool enabled = IsWindowEnabled(hwnd) != 0;
    DWORD type = buttonType(hwnd);
    if (isPushButton(type))
        drawPushButton(hdc, hwnd, s, enabled);
    else if (type == BS_GROUPBOX)
        drawGroupBox(hdc, hwnd, enabled);
    else
        drawMarkedButton(hdc, hwnd, s, enabled);
}

} // namespace win16::user::controls
