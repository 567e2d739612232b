// Per-window state of a control class, keyed by the window handle: created when the window is
// created, dropped when it is destroyed.
#pragma once

#include "win16/types.h"

#include <unordered_map>

namespace commctrl {

template <typename State>
class InstanceTable {
public:
    State& create(HWND hwnd) { return states[hwnd] = State{}; }
    // The state of a live window of the class, or nullptr (before creation, after destruction).
    State* find(HWND hwnd)
    {
        auto it = states.find(hwnd);
        return it == states.end() ? nullptr : &it->second;
    }
    void erase(HWND hwnd) { states.erase(hwnd); }
    void clear() { states.clear(); }

private:
    // Node-based, so that a reference stays valid while other windows come and go.
    std::unordered_map<HWND, State> states;
};

} // namespace commctrl
