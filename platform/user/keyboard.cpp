// Keyboard input and state: key messages go to the focus window (or the active window when
// nothing has the focus); the state programs read changes as those messages are routed.
#include "user/input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace win16::user {
namespace {

constexpr BYTE kDownBit = 0x80;
constexpr BYTE kToggleBit = 0x01;

std::array<BYTE, 256> routedState{};
std::array<BYTE, 256> hostState{};
std::array<bool, 256> pressedSinceAsked{};

// The lock keys of the host, kept across restarts of the layer: they are the host's state.
struct HostLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};
HostLocks hostLocks;

void setToggle(std::array<BYTE, 256>& state, WPARAM vk, bool on)
{
    state[vk] = static_cast<BYTE>(on ? (state[vk] | kToggleBit) : (state[vk] & ~kToggleBit));
}

void applyHostLocks(std::array<BYTE, 256>& state)
{
    setToggle(state, VK_CAPITAL, hostLocks.caps);
    setToggle(state, VK_NUMLOCK, hostLocks.num);
    setToggle(state, VK_SCROLL, hostLocks.scroll);
}

void noteKey(std::array<BYTE, 256>& state, WPARAM vk, bool down)
{
    if (down && !(state[vk] & kDownBit))
        state[vk] ^= kToggleBit;
    state[vk] = static_cast<BYTE>(down ? (state[vk] | kDownBit) : (state[vk] & ~kDownBit));
}

// The window that gets key input: the focus window, else the active window; while a
// system-modal window exists, only it and its children.
Window* keyTarget()
{
    Window* focus = windowFromHandle(focusWindow());
    if (focus && sysModalWindow() && !insideSysModal(*focus))
        focus = nullptr;
    Window* target = focus;
    if (!target)
        target = windowFromHandle(sysModalWindow() ? sysModalWindow() : activeWindow());
    return target && takesInput(*target) ? target : nullptr;
}

constexpr LPARAM kAltContext = 1 << 29;
constexpr LPARAM kPreviousDown = 1 << 30;
constexpr LPARAM kReleased = static_cast<LPARAM>(static_cast<LONG>(0x80000000u));

void routeVirtualKey(const RawInput& event)
{
    const WPARAM vk = event.code;
    const bool wasDown = keyDown(vk);
    noteKeyRouted(vk, event.down);
    // Alt's own press carries the Alt context and its release does not; both are system keys.
    const bool alt = keyDown(VK_MENU);
    const bool sys = alt || vk == VK_MENU || vk == VK_F10;
    LPARAM lParam = 1;
    if (alt)
        lParam |= kAltContext;
    if (!event.down || wasDown)
        lParam |= kPreviousDown;
    if (!event.down)
        lParam |= kReleased;
    UINT message = event.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    if (Window* target = keyTarget())
        queueInputMessage(*target, message, vk, lParam, event);
}

} // namespace

void routeKey(const RawInput& event)
{
    if (event.kind == RawInput::Kind::Key) {
        routeVirtualKey(event);
        return;
    }
    if (Window* target = keyTarget())
        queueInputMessage(*target, WM_CHAR, event.code, 1, event);
}

void noteKeyRouted(WPARAM vk, bool down)
{
    noteKey(routedState, vk & 0xFF, down);
}

void noteKeyInjected(WPARAM vk, bool down)
{
    vk &= 0xFF;
    if (down && !(hostState[vk] & kDownBit))
        pressedSinceAsked[vk] = true;
    noteKey(hostState, vk, down);
}

bool keyDown(WPARAM vk)
{
    return (routedState[vk & 0xFF] & kDownBit) != 0;
}

bool keyToggled(WPARAM vk)
{
    return (routedState[vk & 0xFF] & kToggleBit) != 0;
}

WPARAM mouseKeyFlags()
{
    WPARAM flags = 0;
    if (keyDown(VK_LBUTTON))
        flags |= MK_LBUTTON;
    if (keyDown(VK_RBUTTON))
        flags |= MK_RBUTTON;
    if (keyDown(VK_MBUTTON))
        flags |= MK_MBUTTON;
    if (keyDown(VK_SHIFT))
        flags |= MK_SHIFT;
    if (keyDown(VK_CONTROL))
        flags |= MK_CONTROL;
    return flags;
}

void resetKeyboard()
{
    routedState.fill(0);
    hostState.fill(0);
    pressedSinceAsked.fill(false);
    applyHostLocks(routedState);
    applyHostLocks(hostState);
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

SHORT GetKeyState(int nVirtKey)
{
    if (nVirtKey < 0 || nVirtKey > 0xFF)
        return 0;
    const BYTE b = routedState[static_cast<std::size_t>(nVirtKey)];
    return static_cast<SHORT>(((b & kDownBit) ? 0xFF80 : 0) | (b & kToggleBit));
}

SHORT GetAsyncKeyState(int vKey)
{
    if (vKey < 0 || vKey > 0xFF)
        return 0;
    const auto index = static_cast<std::size_t>(vKey);
    const bool pressed = std::exchange(pressedSinceAsked[index], false);
    return static_cast<SHORT>(((hostState[index] & kDownBit) ? 0x8000 : 0) | (pressed ? 1 : 0));
}

void GetKeyboardState(BYTE* lpKeyState)
{
    if (lpKeyState)
        std::copy(routedState.begin(), routedState.end(), lpKeyState);
}

void SetKeyboardState(const BYTE* lpKeyState)
{
    if (lpKeyState)
        std::copy(lpKeyState, lpKeyState + routedState.size(), routedState.begin());
}

void Win16SetHostLocks(BOOL caps, BOOL num, BOOL scroll)
{
    hostLocks = HostLocks{caps != FALSE, num != FALSE, scroll != FALSE};
    applyHostLocks(routedState);
    applyHostLocks(hostState);
}

} // extern "C"
