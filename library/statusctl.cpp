// The status window's messages as the library uses them. Part and border arrays are ints.
// Messages that write through their long parameter go only to the status family: other
// classes give the same numbers other meanings (an edit control's EM_GETRECT is SB_GETTEXT).
#include "statusctl.h"

#include "win16.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace keltaris {
namespace {

constexpr std::string_view kStatusFamily = "msctls_";

bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

LPARAM addressOf(const void* p) { return reinterpret_cast<LPARAM>(p); }

} // namespace

bool isStatusClass(HWND window)
{
    // Room for the prefix and its terminator only: GetClassName cuts a longer name to seven
    // characters, so comparing the whole buffer tests just the prefix.
    std::array<char, kStatusFamily.size() + 1> name{};
    const int length = GetClassName(window, name.data(), static_cast<int>(name.size()));
    if (length <= 0)
        return false;
    return equalNoCase(std::string_view(name.data()), kStatusFamily);
}

HWND findStatusWindow(HWND window)
{
    // A child starts the search at itself and goes on to the siblings after it, not those before;
    // a top-level window starts at its first child.
    HWND h = IsChild(GetParent(window), window) ? window : GetWindow(window, GW_CHILD);
    for (; h && IsWindow(h); h = GetWindow(h, GW_HWNDNEXT)) {
        if (isStatusClass(h))
            return h;
    }
    return 0;
}

Borders bordersOf(HWND bar)
{
    std::array<int, 3> values{};
    if (isStatusClass(bar))
        SendMessage(bar, SB_GETBORDERS, 0, addressOf(values.data()));
    return Borders{values[0], values[1], values[2]};
}

int partCount(HWND bar)
{
    return static_cast<int>(SendMessage(bar, SB_GETPARTS, 0, 0));
}

std::vector<int> partEdges(HWND bar)
{
    if (!isStatusClass(bar))
        return {};
    // The count sizes the array before the control writes into it; a negative answer is treated as
    // no parts.
    std::vector<int> edges(static_cast<std::size_t>(std::max(partCount(bar), 0)));
    if (!edges.empty()) {
        const auto got = SendMessage(bar, SB_GETPARTS, static_cast<WPARAM>(edges.size()), addressOf(edges.data()));
        // Keeps just the entries the control says it filled, should that be fewer than the first
        // count.
        edges.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, static_cast<LRESULT>(edges.size()))));
    }
    return edges;
}

LRESULT setParts(HWND bar, std::span<const SHORT> edges)
{
    // SB_SETPARTS reads ints, so the 16-bit edges are widened first; -1, the mark for a part that
    // reaches the right end, stays -1.
    const std::vector<int> values(edges.begin(), edges.end());
    return SendMessage(bar, SB_SETPARTS, static_cast<WPARAM>(values.size()), addressOf(values.data()));
}

std::optional<WPARAM> fieldPartParam(WPARAM borderType, int index)
{
    // Index 255 would name the single-text part, and 256 would set the kBorderNone bit. Within
    // range nothing overlaps: raised with index 3 gives 0x0203.
    if (index < 0 || index >= kSimplePart)
        return std::nullopt;
    return static_cast<WPARAM>(borderType | index);
}

} // namespace keltaris
