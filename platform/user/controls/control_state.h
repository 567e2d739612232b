// Per-window state of a control class, created with the window and dropped with it.
#pragma once

#include "win16.h"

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

    using Handler = LRESULT (*)(HWND, State&, UINT, WPARAM, LPARAM);
    // The frame of a window procedure: the state is made at WM_NCCREATE and dropped at
    // WM_NCDESTROY; a window without state gets the default handling.
    LRESULT dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Handler handler)
    {
        if (msg == WM_NCCREATE)
            create(hwnd);
        State* state = find(hwnd);
        if (!state)
            return DefWindowProc(hwnd, msg, wParam, lParam);
        if (msg == WM_NCDESTROY) {
            destroy(hwnd);
            return DefWindowProc(hwnd, msg, wParam, lParam);
        }
        return handler(hwnd, *state, msg, wParam, lParam);
    }

private:
    std::unordered_map<HWND, std::unique_ptr<State>> states;
};

// The window procedure of a control class: its state table and its message handler.
template <auto& table, auto handler>
LRESULT stateProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return table.dispatch(hwnd, msg, wParam, lParam, handler);
}

} // namespace win16::user::controls
