/*
 * Measures text on a display context of its own, without needing a window; if that context cannot
 * be created, the measurements come out as zero.
 */
#include "screendc.h"

#include <algorithm>
#include <limits>

namespace keltaris {

ScreenDC::ScreenDC(HFONT font) : dc_(CreateDC("DISPLAY", nullptr, nullptr, nullptr))
{
    if (dc_ && font)
        previous_ = SelectObject(dc_, font);
}

ScreenDC::~ScreenDC()
{
    if (!dc_)
        return;
    // The original font is selected back first, so the caller's font is no longer in use when the
    // context is deleted.
    if (previous_)
        SelectObject(dc_, previous_);
    DeleteDC(dc_);
}

TEXTMETRIC ScreenDC::metrics() const
{
    TEXTMETRIC tm{};
    if (dc_)
        GetTextMetrics(dc_, &tm);
    return tm;
}

int ScreenDC::textWidth(std::string_view text) const
{
    if (text.empty())
        return metrics().tmAveCharWidth;
    SIZE size{};
    const auto count = static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
    if (dc_)
        GetTextExtentPoint(dc_, text.data(), count, &size);
    return size.cx;
}

} // namespace keltaris
