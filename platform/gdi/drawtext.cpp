// DrawText: formatted text in a rectangle (alignment, lines, word breaks, mnemonic prefixes).
#include "gdi/geometry.h"
#include "gdi/textrun.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace win16::gdi {
namespace {

// Distance between tab stops, in average character widths.
constexpr int kTabColumns = 8;

// One output line. stripPrefixes fills text and underline, measure the widths; after that advances
// holds one entry per byte of text, and wrap, slice and draw index both alike.
struct Line {
    std::string text;
    std::vector<int> advances;
    int width = 0;
    int underline = -1; // index of the mnemonic character, -1 for none
};

// Removes the "&" marks of a line: "&x" underlines x, "&&" is a literal "&".
Line stripPrefixes(std::string_view source, bool keep)
{
    Line line;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // A lone "&" at the very end has nothing to mark and stays as text.
        if (!keep && source[i] == '&' && i + 1 < source.size()) {
            ++i;
            // Only the first mark counts. The index refers to the stripped text: "A&&B &C" becomes
            // "A&B C" with underline 4.
            if (source[i] != '&' && line.underline < 0)
                line.underline = static_cast<int>(line.text.size());
        }
        line.text += source[i];
    }
    return line;
}

void measure(Line& line, RealFont& font, bool expandTabs)
{
    const int tabStop = kTabColumns * font.metrics().tmAveCharWidth;
    line.advances.clear();
    line.width = 0;
    for (char c : line.text) {
        int a = font.advance(static_cast<unsigned char>(c));
        // A tab reaches to the next stop. With stops every 56 pixels, a tab at 60 is 56 - 4 = 52
        // wide and ends at 112; one exactly on a stop takes the full 56.
        if (c == '\t' && expandTabs)
            a = tabStop - line.width % tabStop;
        line.advances.push_back(a);
        line.width += a;
    }
}

// Copies the half-open range from..to. The advances are taken over rather than measured again, so
// a tab keeps the width it had in the unbroken line.
Line slice(const Line& line, std::size_t from, std::size_t to)
{
    Line part;
    part.text = line.text.substr(from, to - from);
    part.advances.assign(line.advances.begin() + static_cast<std::ptrdiff_t>(from),
                         line.advances.begin() + static_cast<std::ptrdiff_t>(to));
    for (int a : part.advances)
        part.width += a;
    // The mark survives only in the piece that contains it, counted from that piece's start; -1
    // fails the first test.
    if (line.underline >= static_cast<int>(from) && line.underline < static_cast<int>(to))
        part.underline = line.underline - static_cast<int>(from);
    return part;
}

// Breaks a measured line at blanks so that each piece fits the width; a word wider than the
// width stays whole on its own line.
void wrap(const Line& line, int maxWidth, std::vector<Line>& out)
{
    const std::size_t n = line.text.size();
    // Keeps an empty line in the output, so that it still takes up height.
    if (n == 0) {
        out.push_back(line);
        return;
    }
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = start;
        std::size_t lastBlank = std::string::npos;
        int width = 0;
        for (; end < n; ++end) {
            // Noted before the width test, so a blank that itself no longer fits can serve as the
            // break. With 5 pixels a character and a width of 25, "aa bb cc" breaks at the second
            // blank into "aa bb" and "cc".
            if (line.text[end] == ' ')
                lastBlank = end;
            // The first character is accepted at any width, which guarantees that each pass moves
            // forward.
            if (end > start && width + line.advances[end] > maxWidth)
                break;
            width += line.advances[end];
        }
        // Otherwise either the rest fits, and end stays at n, or an overlong word runs on to its
        // next blank.
        if (end < n && lastBlank != std::string::npos && lastBlank > start)
            end = lastBlank;
        else
            end = std::min(line.text.find(' ', end), n);
        out.push_back(slice(line, start, end));
        // Blanks at a break belong to neither piece, and trailing blanks after it do not open
        // another line.
        start = line.text.find_first_not_of(' ', end);
        if (start == std::string::npos)
            break;
    }
}

std::vector<Line> layout(std::string_view text, UINT format, int maxWidth, RealFont& font)
{
    const bool keepPrefixes = (format & DT_NOPREFIX) != 0;
    const bool expandTabs = (format & DT_EXPANDTABS) != 0;
    std::vector<Line> lines;
    std::vector<std::string_view> sources;
    // Line feeds do not split here; they remain in the text of the one line.
    if (format & DT_SINGLELINE) {
        sources.push_back(text);
    } else {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\n', start);
            // Text ending in a line feed yields a last empty piece, so "a\n" makes two lines;
            // empty text makes one.
            std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
            if (!piece.empty() && piece.back() == '\r')
                piece.remove_suffix(1);
            sources.push_back(piece);
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
    }
    for (std::string_view source : sources) {
        // The marks must go before measuring, or "&" would add to the width, and wrap needs the
        // advances that measure fills in.
        Line line = stripPrefixes(source, keepPrefixes);
        measure(line, font, expandTabs);
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
            wrap(line, maxWidth, lines);
        else
            lines.push_back(std::move(line));
    }
    return lines;
}

int lineLeft(const RECT& r, const Line& line, UINT format)
{
    // A line wider than the rectangle hangs over on both sides: 120 pixels centred in 0..100 start
    // at -10.
    if (format & DT_CENTER)
        return r.left + (r.right - r.left - line.width) / 2;
    if (format & DT_RIGHT)
        return r.right - line.width;
    return r.left;
}

// Top of the first line: vertical placement applies to single lines only.
int firstTop(const RECT& r, int height, UINT format)
{
    if (!(format & DT_SINGLELINE))
        return r.top;
    if (format & DT_VCENTER)
        return r.top + (r.bottom - r.top - height) / 2;
    if (format & DT_BOTTOM)
        return r.bottom - height;
    return r.top;
}

void draw(const DC& dc, RealFont& font, const std::vector<Line>& lines, const RECT& r, UINT format)
{
    const int lineHeight = font.metrics().tmHeight;
    // DT_NOCLIP lifts only the limit of the rectangle; the DC's own clip still holds.
    const std::vector<RECT> clip = (format & DT_NOCLIP) ? dc.clipRects : dc.clipTo(r);
    int y = firstTop(r, lineHeight * static_cast<int>(lines.size()), format);
    for (const Line& line : lines) {
        const int x = lineLeft(r, line, format);
        drawTextRun(dc, font, x, y, line.text, line.advances.data(), clip);
        if (line.underline >= 0) {
            // The underline starts after the sum of the advances before the marked character.
            int offset = 0;
            for (int i = 0; i < line.underline; ++i)
                offset += line.advances[static_cast<std::size_t>(i)];
            drawUnderline(dc, font, x + offset, y, line.advances[static_cast<std::size_t>(line.underline)], clip);
        }
        y += lineHeight;
    }
}

} // namespace
} // namespace win16::gdi

using namespace win16::gdi;

extern "C" {

// Returns the height of the text; DT_CALCRECT sets the rectangle to the text's size instead of drawing.
int DrawText(HDC hdc, LPCSTR lpString, int nCount, RECT* lpRect, UINT uFormat)
{
    const DC* dc = dcFromHandle(hdc);
    if (dc == nullptr || lpRect == nullptr || lpString == nullptr || nCount < -1)
        return 0;
    // A count of -1 means the string ends at its NUL; other counts are taken as given, without
    // looking for one.
    const std::size_t length = nCount == -1 ? std::strlen(lpString) : static_cast<std::size_t>(nCount);
    RealFont& font = realise(selectedFont(*dc));
    const RECT r{coord(lpRect->left), coord(lpRect->top), coord(lpRect->right), coord(lpRect->bottom)};
    const std::vector<Line> lines = layout(std::string_view(lpString, length), uFormat, r.right - r.left, font);
    const int height = font.metrics().tmHeight * static_cast<int>(lines.size());
    // Left and top are kept, and the widest line sets the right edge. The incoming width still
    // decides the breaks under DT_WORDBREAK, so the caller must set it beforehand.
    if (uFormat & DT_CALCRECT) {
        int width = 0;
        for (const Line& line : lines)
            width = std::max(width, line.width);
        *lpRect = RECT{r.left, r.top, r.left + width, r.top + height};
        return height;
    }
    draw(*dc, font, lines, r, uFormat);
    return height;
}

} // extern "C"
