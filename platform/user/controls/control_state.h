// Per-window state of a control class, created with the window and dropped with it.
#pragma once

#include "win16/types.h"

#include <memory>
#include <unordered_map>

namespace win16::user::controls {

template <typename State>
class StateTable {
public:
    State& create(HWND hwnd)
    {
        auto& slot = states[hwnd];
        slot = std::make_unique<State>();
        return *slot;
    }
    State* find(HWND hwnd) const
    {
        auto it = states.find(hwnd);
        return it == states.end() ? nullptr : it->second.get();
    }
    void destroy(HWND hwnd) { states.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> states;
};

} // namespace win16::user::controls
