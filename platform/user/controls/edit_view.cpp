// The Edit's view: where the text lies, scrolling, the caret, the scroll bars and painting.
#include "user/controls/control_util.h"
#include "user/controls/edit.h"
#include "user/controls/tabbed_text.h"

#include <algorithm>

namespace win16::user::controls {
namespace {

constexpr int kMargin = 2;
// Distance between tab stops, in average character widths of the edit's font.
constexpr int kTabChars = 8;

// The DC must already have the edit's font selected, because the interval is in its pixels: an
// average width of 6 gives a stop every 48.
TabStops editTabs(HDC hdc)
{
    TabStops tabs;
    tabs.interval = kTabChars * averageCharWidth(hdc);
    return tabs;
}

// Width of the line's first count bytes with tabs expanded. It measures from the line's start
// because a tab's width depends on what comes before it.
int lineWidth(HDC hdc, std::string_view line, int count)
{
    return tabbedWidth(hdc, line.substr(0, static_cast<std::size_t>(count)), editTabs(hdc));
}

bool showsSelection(HWND hwnd, const EditState& s)
{
    // Without the focus the selection is hidden but kept, unless ES_NOHIDESEL asks to show it.
    return s.hasSelection() && (s.focused || (editStyle(hwnd) & ES_NOHIDESEL));
}

// The bars stay on the frame with a text that has nothing to scroll: their range is never empty,
// since an empty one would take them off.
void updateScrollBars(HWND hwnd, const EditState& s)
{
    DWORD style = editStyle(hwnd);
    if (style & WS_VSCROLL)
        setScrollBar(hwnd, SB_VERT, std::max(1, s.buffer.lineCount() - 1), s.firstLine);
    if (style & WS_HSCROLL) {
        MeasureDC dc(hwnd, s.font);
        // The horizontal bar counts average characters while xOffset is in pixels: offset 60 at
        // width 6 is position 10. editScroll multiplies the thumb's position back by the same
        // width.
        setScrollBar(hwnd, SB_HORZ, std::max(1, s.buffer.longestLine()), s.xOffset / averageCharWidth(dc.dc()));
    }
}

// The limit is the last line, which may thus stand alone at the top. The caret moves along because
// its place depends on firstLine; the scroll bars are left to the caller.
void setFirstLine(HWND hwnd, EditState& s, int line)
{
    int maxFirst = std::max(0, s.buffer.lineCount() - 1);
    line = std::clamp(line, 0, maxFirst);
    if (line == s.firstLine)
        return;
    s.firstLine = line;
    redrawEdit(hwnd);
    updateCaret(hwnd, s);
}

void setXOffset(HWND hwnd, EditState& s, int x)
{
    x = std::max(0, x);
    if (x == s.xOffset)
        return;
    s.xOffset = x;
    redrawEdit(hwnd);
    updateCaret(hwnd, s);
}

// Draws part [from, to) of a line in the selection colours.
void drawSelectedPart(HDC hdc, std::string_view line, int from, int to, int origin, int y, int height)
{
    TabStops tabs = editTabs(hdc);
    // Both edges are measured from the line's start, and the text is drawn with the line's origin,
    // so tabs inside the part fall on the same stops as in the line already drawn beneath.
    int x0 = origin + lineWidth(hdc, line, from);
    int x1 = origin + lineWidth(hdc, line, to);
    RECT band{x0, y, x1, y + height};
    FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(hdc, sysColor(COLOR_HIGHLIGHTTEXT));
    tabbedOut(hdc, origin, x0, y, line.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)),
              tabs);
}

void paintLines(HWND hwnd, EditState& s, HDC hdc, COLORREF textColor)
{
    RECT fmt = formatRect(hwnd, s);
    // Keeps text scrolled sideways out of the margins and cuts off a last line that fits only in
    // part.
    IntersectClipRect(hdc, fmt.left, fmt.top, fmt.right, fmt.bottom);
    int height = lineHeight(hdc);
    TabStops tabs = editTabs(hdc);
    int origin = fmt.left - s.xOffset;
    bool selection = showsSelection(hwnd, s);
    // One more than the whole lines, for a partly visible one: a height of 100 with lines of 16
    // holds 6 whole lines, and a seventh shows in the last 4 pixels.
    int last = std::min(s.buffer.lineCount(), s.firstLine + visibleEditLines(hwnd, s) + 1);
    SetBkMode(hdc, TRANSPARENT);
    for (int line = s.firstLine; line < last; ++line) {
        int y = fmt.top + (line - s.firstLine) * height;
        std::string_view text = s.buffer.line(line);
        // Set for each line, since drawSelectedPart leaves the highlight colour in the DC.
        SetTextColor(hdc, textColor);
        tabbedOut(hdc, origin, origin, y, text, tabs);
        int start = s.buffer.lineStart(line);
        // The selection is cut to this line and made relative to it. For a line at 10 with length
        // 5, selection 8 to 12 gives 0 to 2; selection 20 to 25 gives 10 to 5, which the test
        // below rejects.
        int from = std::max(s.selStart(), start) - start;
        int to = std::min(s.selEnd(), start + static_cast<int>(text.size())) - start;
        if (selection && from < to)
            drawSelectedPart(hdc, text, from, to, origin, y, height);
    }
}

} // namespace

RECT formatRect(HWND hwnd, const EditState& s)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    rc.left += kMargin;
    rc.right = std::max(rc.left, rc.right - kMargin);
    if (!s.buffer.multiline()) {
        int height = editLineHeight(hwnd, s);
        // A single line is centred: a client height of 24 and a line of 16 give top 4. In a
        // control lower than its line the top stays 0 and the bottom is extended to hold a full
        // line.
        rc.top = std::max(0, (rc.bottom - height) / 2);
        rc.bottom = std::max(rc.bottom, rc.top + height);
    }
    return rc;
}

int editLineHeight(HWND hwnd, const EditState& s)
{
    MeasureDC dc(hwnd, s.font);
    return lineHeight(dc.dc());
}

int visibleEditLines(HWND hwnd, const EditState& s)
{
    RECT fmt = formatRect(hwnd, s);
    // At least 1, so that paging and scrolling still advance in a control too low for one line.
    return std::max(1, (fmt.bottom - fmt.top) / editLineHeight(hwnd, s));
}

// Pixels from the line's start, without margin or xOffset, so the value does not change with
// scrolling. positionInLineAt goes the other way.
int columnX(HWND hwnd, const EditState& s, int position)
{
    int line = s.buffer.lineOf(position);
    MeasureDC dc(hwnd, s.font);
    return lineWidth(dc.dc(), s.buffer.line(line), position - s.buffer.lineStart(line));
}

int positionInLineAt(HWND hwnd, const EditState& s, int line, int x)
{
    MeasureDC dc(hwnd, s.font);
    int column = tabbedIndexAt(dc.dc(), s.buffer.line(line), editTabs(dc.dc()), x);
    return s.buffer.lineStart(line) + column;
}

int positionAt(HWND hwnd, const EditState& s, POINT pt)
{
    RECT fmt = formatRect(hwnd, s);
    int height = editLineHeight(hwnd, s);
    int offset = pt.y - fmt.top;
    // Division would round a small negative offset to row 0, so a point above the text gets -1
    // explicitly: dragging there reaches the line before the first visible one.
    int row = offset < 0 ? -1 : offset / height;
    int line = std::clamp(s.firstLine + row, 0, s.buffer.lineCount() - 1);
    return positionInLineAt(hwnd, s, line, pt.x - fmt.left + s.xOffset);
}

void scrollCaretIntoView(HWND hwnd, EditState& s)
{
    RECT fmt = formatRect(hwnd, s);
    int width = fmt.right - fmt.left;
    int x = columnX(hwnd, s, s.caret);
    // Sideways the view moves a quarter width further than needed, so that typing at the edge does
    // not scroll at each character. With width 200, offset 0 and caret at 210, the new offset is
    // 60 and the caret shows at 150.
    int step = std::max(1, width / 4);
    if (x < s.xOffset)
        setXOffset(hwnd, s, x - step);
    else if (x > s.xOffset + width)
        setXOffset(hwnd, s, x - width + step);
    int line = s.buffer.lineOf(s.caret);
    int visible = visibleEditLines(hwnd, s);
    if (line < s.firstLine)
        setFirstLine(hwnd, s, line);
    else if (line >= s.firstLine + visible)
        setFirstLine(hwnd, s, line - visible + 1);
    updateScrollBars(hwnd, s);
    updateCaret(hwnd, s);
}

void updateCaret(HWND hwnd, const EditState& s)
{
    // The system caret is shared between windows, so an edit without the focus must not move it.
    if (!s.focused)
        return;
    RECT fmt = formatRect(hwnd, s);
    int row = s.buffer.lineOf(s.caret) - s.firstLine;
    SetCaretPos(fmt.left + columnX(hwnd, s, s.caret) - s.xOffset, fmt.top + row * editLineHeight(hwnd, s));
}

void redrawEdit(HWND hwnd)
{
    InvalidateRect(hwnd, nullptr, TRUE);
}

void editScroll(HWND hwnd, EditState& s, bool vertical, WPARAM code, LPARAM lParam)
{
    int page = vertical ? std::max(1, visibleEditLines(hwnd, s) - 1) : 0;
    int unit = 1;
    if (!vertical) {
        MeasureDC dc(hwnd, s.font);
        unit = averageCharWidth(dc.dc());
        RECT fmt = formatRect(hwnd, s);
        page = std::max(unit, fmt.right - fmt.left - unit);
    }
    int current = vertical ? s.firstLine : s.xOffset;
    int target = current;
    switch (code) {
    case SB_LINEUP: target = current - unit; break;
    case SB_LINEDOWN: target = current + unit; break;
    case SB_PAGEUP: target = current - page; break;
    case SB_PAGEDOWN: target = current + page; break;
    case SB_THUMBPOSITION:
    // The thumb's position is the low word of lParam, in lines or average characters; unit turns
    // the latter into pixels.
    case SB_THUMBTRACK: target = static_cast<SHORT>(LOWORD(lParam)) * unit; break;
    case SB_TOP: target = 0; break;
    // For the vertical bar this is one past the last line; setFirstLine cuts it back.
    case SB_BOTTOM: target = vertical ? s.buffer.lineCount() : s.buffer.longestLine() * unit; break;
    default: return;
    }
    if (vertical)
        setFirstLine(hwnd, s, target);
    else
        setXOffset(hwnd, s, target);
    updateScrollBars(hwnd, s);
}

void paintEdit(HWND hwnd, EditState& s)
{
    // Hiding and showing must stay paired, since HideCaret calls add up. The inner block ends the
    // paint before the caret returns.
    if (s.focused)
        HideCaret(hwnd);
    {
        PaintScope paint(hwnd, s.font);
        HDC hdc = paint.dc();
        RECT rc;
        GetClientRect(hwnd, &rc);
        bool enabled = IsWindowEnabled(hwnd) != 0;
        HBRUSH brush = backgroundBrush(hwnd, hdc, CTLCOLOR_EDIT, COLOR_WINDOW, COLOR_WINDOWTEXT);
        // Read after backgroundBrush has had the DC, so that a text colour set there is used.
        COLORREF textColor = GetTextColor(hdc);
        // Read-only and disabled edits both get the button face as background, but only a disabled
        // one has its text greyed.
        if (!enabled || isReadOnly(hwnd))
            brush = GetSysColorBrush(COLOR_BTNFACE);
        if (!enabled)
            textColor = sysColor(COLOR_GRAYTEXT);
        FillRect(hdc, &rc, brush);
        paintLines(hwnd, s, hdc, textColor);
    }
    if (s.focused)
        ShowCaret(hwnd);
}

} // namespace win16::user::controls
