// Mouse input: the window under the cursor or the capture window gets each move and button,
// as client or non-client message as WM_NCHITTEST decides; a press activates its top-level
// window; a second press soon and near the first is a double-click for CS_DBLCLKS classes.
#include "user/input.h"

#include "kernel/settings.h"
#include "user/geometry.h"
#include "user/metrics.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace win16::user {
namespace {

POINT cursor{};
HWND capture = 0;

constexpr DWORD kDoubleClickTime = 500;
constexpr int kDoubleClickDistance = metrics::kDoubleClickDistance;

// The press that a next press may turn into a double-click.
struct LastPress {
    HWND hwnd = 0;
    Win16Button button = Win16Button::Left;
    bool client = false;
    DWORD time = 0;
    POINT pt{};
};
LastPress lastPress;

bool contains(const RECT& r, POINT pt)
{
    return pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom;
}

bool shownAt(const Window& w, POINT pt)
{
    return (w.style & WS_VISIBLE) && !w.destroying && contains(screenWindowRect(w), pt);
}

// The deepest visible window at a screen point, disabled ones included (they swallow the
// click), passing over the windows in skip (those that answered HTTRANSPARENT).
Window* windowAt(POINT pt, const std::vector<HWND>& skip)
{
    auto candidate = [pt, &skip](HWND h) {
        const Window* w = windowFromHandle(h);
        return w && shownAt(*w, pt) && std::find(skip.begin(), skip.end(), h) == skip.end();
    };
    auto& top = topLevelWindows();
    auto first = std::find_if(top.begin(), top.end(), candidate);
    Window* found = first == top.end() ? nullptr : windowFromHandle(*first);
    while (found && contains(screenClientRect(*found), pt)) {
        auto child = std::find_if(found->children.begin(), found->children.end(), candidate);
        if (child == found->children.end())
            break;
        found = windowFromHandle(*child);
    }
    return found;
}

UINT buttonMessage(Win16Button button, bool down)
{
    switch (button) {
    case Win16Button::Left:
        return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Win16Button::Right:
        return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Win16Button::Middle:
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    return WM_MOUSEMOVE;
}

WPARAM buttonKey(Win16Button button)
{
    switch (button) {
    case Win16Button::Left:
        return VK_LBUTTON;
    case Win16Button::Right:
        return VK_RBUTTON;
    case Win16Button::Middle:
        return VK_MBUTTON;
    }
    return VK_LBUTTON;
}

// The down message's double-click form (WM_xBUTTONDOWN + 2).
constexpr UINT kDoubleClickOffset = WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;

LPARAM packPoint(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

// The window that gets a mouse event at pt and the hit-test code, or nullptr for nowhere.
Window* mouseTarget(POINT pt, LRESULT& hit)
{
    if (Window* w = windowFromHandle(capture)) {
        hit = HTCLIENT;
        return takesInput(*w) ? w : nullptr;
    }
    // A window that answers HTTRANSPARENT (a group box, a label) lets the point through to the
    // window beneath it: a sibling below, or else its parent.
    std::vector<HWND> transparent;
    Window* w = windowAt(pt, transparent);
    while (w) {
        if (!takesInput(*w))
            return nullptr;
        HWND hwnd = w->handle;
        hit = SendMessage(hwnd, WM_NCHITTEST, 0, packPoint(pt.x, pt.y));
        w = windowFromHandle(hwnd);
        if (!w || hit != HTTRANSPARENT)
            break;
        transparent.push_back(hwnd);
        w = windowAt(pt, transparent);
    }
    if (!w || hit == HTERROR)
        return nullptr;
    return w;
}

bool isDoubleClick(const Window& target, const RawInput& event, bool client)
{
    if (client && !(target.cls && (target.cls->style & CS_DBLCLKS)))
        return false;
    return lastPress.hwnd == target.handle && lastPress.button == event.button && lastPress.client == client &&
           event.time - lastPress.time <= kDoubleClickTime &&
           std::abs(event.pt.x - lastPress.pt.x) <= kDoubleClickDistance &&
           std::abs(event.pt.y - lastPress.pt.y) <= kDoubleClickDistance;
}

// A press on a window whose top-level window is not active activates it, unless the window
// says otherwise; false when the window eats the press.
bool mouseActivate(HWND hwnd, LRESULT hit, UINT message)
{
    Window* top = topLevelOf(windowFromHandle(hwnd));
    if (!top || top->handle == activeWindow())
        return true;
    HWND topHandle = top->handle;
    LRESULT answer = SendMessage(hwnd, WM_MOUSEACTIVATE, topHandle, MAKELONG(static_cast<WORD>(hit), message));
    if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT)
        activate(topHandle, WA_CLICKACTIVE);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

} // namespace

void routeMouse(const RawInput& event)
{
    const bool isButton = event.kind == RawInput::Kind::Button;
    if (isButton)
        noteKeyRouted(buttonKey(event.button), event.down);
    UINT message = isButton ? buttonMessage(event.button, event.down) : WM_MOUSEMOVE;
    const bool captured = windowFromHandle(capture) != nullptr;
    LRESULT hit = HTNOWHERE;
    Window* target = mouseTarget(event.pt, hit);
    if (!target)
        return;
    HWND hwnd = target->handle;
    if (!captured)
        SendMessage(hwnd, WM_SETCURSOR, hwnd, MAKELONG(static_cast<WORD>(hit), message));
    if (isButton && event.down && !captured && !mouseActivate(hwnd, hit, message))
        return;
    target = windowFromHandle(hwnd);
    if (!target)
        return;
    const bool client = hit == HTCLIENT;
    if (isButton && event.down) {
        if (isDoubleClick(*target, event, client)) {
            message += kDoubleClickOffset;
            lastPress = LastPress{};
        } else {
            lastPress = LastPress{hwnd, event.button, client, event.time, event.pt};
        }
    }
    if (client) {
        const RECT area = screenClientRect(*target);
        queueInputMessage(*target, message, mouseKeyFlags(), packPoint(event.pt.x - area.left, event.pt.y - area.top), event);
    } else {
        queueInputMessage(*target, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, static_cast<WPARAM>(hit),
                          packPoint(event.pt.x, event.pt.y), event);
    }
}

POINT cursorPosition()
{
    return cursor;
}

void setCursorPosition(POINT pt)
{
    const Settings& s = settings();
    cursor.x = std::clamp(pt.x, 0, std::max(s.screenWidth - 1, 0));
    cursor.y = std::clamp(pt.y, 0, std::max(s.screenHeight - 1, 0));
}

void forgetInputWindow(HWND hwnd)
{
    if (capture == hwnd)
        capture = 0;
    if (lastPress.hwnd == hwnd)
        lastPress = LastPress{};
}

void releaseCaptureInside(HWND ancestor)
{
    const Window* w = windowFromHandle(capture);
    if (w && isInside(*w, ancestor))
        capture = 0;
}

void resetMouse()
{
    const Settings& s = settings();
    cursor = POINT{s.screenWidth / 2, s.screenHeight / 2};
    capture = 0;
    lastPress = LastPress{};
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND SetCapture(HWND hwnd)
{
    HWND previous = capture;
    const Window* w = windowFromHandle(hwnd);
    if (w && insideSysModal(*w))
        capture = hwnd;
    return previous;
}

void ReleaseCapture()
{
    capture = 0;
}

HWND GetCapture()
{
    return windowFromHandle(capture) ? capture : 0;
}

void GetCursorPos(POINT* lpPoint)
{
    if (lpPoint)
        *lpPoint = cursor;
}

void SetCursorPos(int x, int y)
{
    Win16InjectMouseMove(x, y);
}

} // extern "C"
