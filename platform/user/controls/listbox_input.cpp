// The ListBox's mouse, keyboard and scroll-bar input.
#include "user/controls/control_util.h"
#include "user/controls/listbox.h"

#include <algorithm>
#include <cctype>

namespace win16::user::controls {
namespace {

// The item under a client point, or -1 below the last item.
int itemAt(HWND hwnd, const ListBoxState& s, int y)
{
    int index = s.top + y / itemHeight(hwnd, s);
    return s.valid(index) ? index : -1;
}

// While the button is held, dragging above or below the box scrolls it a line at a time.
void trackPoint(HWND hwnd, ListBoxState& s, POINT pt)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    int index;
    if (pt.y < 0)
        index = s.top - 1;
    else if (pt.y >= rc.bottom)
        index = s.top + visibleLines(hwnd, s);
    else
        index = itemAt(hwnd, s, pt.y);
    if (s.valid(index))
        selectItem(hwnd, s, index, false);
}

int keyTarget(HWND hwnd, const ListBoxState& s, WPARAM vk)
{
    int page = std::max(1, visibleLines(hwnd, s) - 1);
    int current = s.selected;
    switch (vk) {
    case VK_UP: return current < 0 ? 0 : current - 1;
    case VK_DOWN: return current < 0 ? 0 : current + 1;
    case VK_PRIOR: return current - page;
    case VK_NEXT: return (current < 0 ? 0 : current) + page;
    case VK_HOME: return 0;
    case VK_END: return s.count() - 1;
    default: return -2;
    }
}

} // namespace

void listButtonDown(HWND hwnd, ListBoxState& s, LPARAM lParam, bool doubleClick)
{
    if (!IsWindowEnabled(hwnd))
        return;
    s.selectedAtPress = s.selected;
    beginMousePress(hwnd, s.tracking);
    POINT pt = MAKEPOINT(lParam);
    int index = itemAt(hwnd, s, pt.y);
    s.pressedOnLine = index >= 0 && !doubleClick;
    if (index >= 0)
        selectItem(hwnd, s, index, false);
    if (doubleClick && index >= 0)
        notifyListParent(hwnd, LBN_DBLCLK);
}

void listMouseMove(HWND hwnd, ListBoxState& s, LPARAM lParam)
{
    if (s.tracking)
        trackPoint(hwnd, s, MAKEPOINT(lParam));
}

// A click on a line reports the selection even when that line was selected already, so that
// a program can act on a click on the line it selected itself.
void listButtonUp(HWND hwnd, ListBoxState& s)
{
    if (!s.tracking)
        return;
    endMousePress(hwnd, s.tracking);
    if (s.pressedOnLine || s.selected != s.selectedAtPress)
        notifyListParent(hwnd, LBN_SELCHANGE);
}

void listKeyDown(HWND hwnd, ListBoxState& s, WPARAM vk)
{
    int target = keyTarget(hwnd, s, vk);
    if (target == -2 || s.count() == 0 || !IsWindowEnabled(hwnd))
        return;
    selectItem(hwnd, s, std::clamp(target, 0, s.count() - 1), true);
}

// A typed letter selects the next line that begins with it.
void listChar(HWND hwnd, ListBoxState& s, WPARAM ch)
{
    if (ch < ' ' || s.count() == 0 || !IsWindowEnabled(hwnd))
        return;
    int wanted = std::tolower(static_cast<unsigned char>(ch));
    for (int n = 1; n <= s.count(); ++n) {
        int i = (std::max(s.selected, -1) + n) % s.count();
        const std::string& text = s.items[static_cast<std::size_t>(i)].text;
        if (!text.empty() && std::tolower(static_cast<unsigned char>(text[0])) == wanted) {
            selectItem(hwnd, s, i, true);
            return;
        }
    }
}

void listScroll(HWND hwnd, ListBoxState& s, WPARAM code, LPARAM lParam)
{
    int page = std::max(1, visibleLines(hwnd, s) - 1);
    switch (code) {
    case SB_LINEUP: setTop(hwnd, s, s.top - 1); break;
    case SB_LINEDOWN: setTop(hwnd, s, s.top + 1); break;
    case SB_PAGEUP: setTop(hwnd, s, s.top - page); break;
    case SB_PAGEDOWN: setTop(hwnd, s, s.top + page); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: setTop(hwnd, s, static_cast<SHORT>(LOWORD(lParam))); break;
    case SB_TOP: setTop(hwnd, s, 0); break;
    case SB_BOTTOM: setTop(hwnd, s, s.count()); break;
    default: break;
    }
}

} // namespace win16::user::controls
