/*
 * Splits a line at its tabs, measures each run with GDI and moves x to the next tab stop between
 * runs. Measuring and drawing share one walk over the runs and differ only in what they do with
 * each; hit-testing repeats the same steps so that it can stop early. Positions are pixels from
 * the line's origin throughout, which is what the tab stops are measured from. The font must
 * already be selected into the DC, and must be the same for all three if their results are to
 * agree.
 */
#include "user/controls/tabbed_text.h"

namespace win16::user::controls {
namespace {

int extent(HDC hdc, std::string_view text)
{
    if (text.empty())
        return 0;
    SIZE size{};
    GetTextExtentPoint(hdc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Calls piece(segment, x) for each run without tabs, x being where it starts (pixels from
// the origin), and returns where the line ends.
template <typename Piece>
int forEachSegment(HDC hdc, std::string_view text, const TabStops& tabs, int x, Piece&& piece)
{
    std::size_t start = 0;
    while (true) {
        std::size_t tab = text.find('\t', start);
        // Without a further tab the count is npos, which substr takes as the rest of the text.
        std::string_view segment = text.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (!segment.empty())
            piece(segment, x);
        x += extent(hdc, segment);
        if (tab == std::string_view::npos)
            return x;
        // A tab moves on from where the run ended: with stops every 32 pixels, a run ending at 40
        // continues at 64.
        x = tabs.next(x);
        start = tab + 1;
    }
}

// The character boundary of a run without tabs nearest to x (pixels from the run's start).
int nearestBoundary(HDC hdc, std::string_view segment, int x)
{
    std::size_t lo = 0;
    std::size_t hi = segment.size();
    while (lo < hi) {
        // Finds the longest prefix no wider than x. Rounding mid up makes lo = mid advance;
        // rounded down, the loop would never end once hi is lo + 1.
        std::size_t mid = (lo + hi + 1) / 2;
        if (extent(hdc, segment.substr(0, mid)) <= x)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo == segment.size())
        return static_cast<int>(lo);
    int before = extent(hdc, segment.substr(0, lo));
    int after = extent(hdc, segment.substr(0, lo + 1));
    // Picks the nearer side of the character under x, the left one on a tie. With 8-pixel
    // characters, x = 21 lies between 16 and 24 and gives boundary 3; x = 20 gives 2.
    return static_cast<int>(lo) + (x - before > after - x ? 1 : 0);
}

} // namespace

int TabStops::next(int x) const
{
    for (int stop : stops)
        if (stop > x)
            return stop;
    if (interval <= 0)
        return x;
    int last = stops.empty() ? 0 : stops.back();
    // Stops go on from the last explicit one. With a last stop of 40 and interval 32, x = 80 gives
    // 40 + 2 * 32 = 104; an x exactly on a stop moves to the following one.
    return last + ((x - last) / interval + 1) * interval;
}

int tabbedWidth(HDC hdc, std::string_view text, const TabStops& tabs)
{
    return forEachSegment(hdc, text, tabs, 0, [](std::string_view, int) {});
}

int tabbedIndexAt(HDC hdc, std::string_view text, const TabStops& tabs, int x)
{
    int left = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = text.find('\t', start);
        std::string_view segment = text.substr(start, tab == std::string_view::npos ? tab : tab - start);
        int right = left + extent(hdc, segment);
        if (x < right)
            return static_cast<int>(start) + nearestBoundary(hdc, segment, x - left);
        if (tab == std::string_view::npos)
            return static_cast<int>(text.size());
        int stop = tabs.next(right);
        // Inside the gap a tab leaves, the nearer edge decides between the positions before and
        // after the tab; the middle counts as before.
        if (x < stop)
            return static_cast<int>(tab) + (x - right > stop - x ? 1 : 0);
        left = stop;
        start = tab + 1;
    }
}

void tabbedOut(HDC hdc, int origin, int startX, int y, std::string_view text, const TabStops& tabs)
{
    // The walk works relative to origin, so startX is converted on the way in and origin added
    // back for TextOut.
    forEachSegment(hdc, text, tabs, startX - origin, [&](std::string_view segment, int x) {
        TextOut(hdc, origin + x, y, segment.data(), static_cast<int>(segment.size()));
    });
}

} // namespace win16::user::controls
