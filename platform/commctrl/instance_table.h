// Per-window state of a control class, keyed by the window handle: created when the window is
// created, dropped when it is destroyed.
#pragma once

#include "win16.h"

#include <unordered_map>

namespace commctrl {

template <typename State>
class InstanceTable {
public:
    // A window procedure's way in: the state is made at WM_NCCREATE, handed to dispatch with
    // every message, and dropped after WM_NCDESTROY; a window without state gets DefWindowProc.
    LRESULT route(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam,
                  LRESULT (*dispatch)(HWND, State&, UINT, WPARAM, LPARAM))
    {
        if (msg == WM_NCCREATE)
            create(hwnd);
        State* state = find(hwnd);
        if (!state)
            return DefWindowProc(hwnd, msg, wParam, lParam);
        const LRESULT result = dispatch(hwnd, *state, msg, wParam, lParam);
        if (msg == WM_NCDESTROY)
            states.erase(hwnd);
        return result;
    }
    void clear() { states.clear(); }

private:
    State& create(HWND hwnd) { return states[hwnd] = State{}; }
    // The state of a live window of the class, or nullptr (before creation, after destruction).
    State* find(HWND hwnd)
    {
        auto it = states.find(hwnd);
        return it == states.end() ? nullptr : &it->second;
    }
    // Node-based, so that a reference stays valid while other windows come and go.
    std::unordered_map<HWND, State> states;
};

} // namespace commctrl
