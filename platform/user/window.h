// The layer's window and class objects, shared by the USER modules and the GDI's window DCs.
#pragma once

#include "win16/user.h"

#include <map>
#include <string>
#include <vector>

namespace win16::user {

struct Task;

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int cbWndExtra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0; // brush handle or COLOR_* + 1
    bool global = false;   // system classes: found from any instance
};

// Case-insensitive ordering for class and property names.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// A standard scroll bar of a window's frame (WS_HSCROLL, WS_VSCROLL). A bar of the style may be
// hidden: an empty range or ShowScrollBar takes it off the frame, and the client area grows.
struct ScrollBarState {
    int min = 0;
    int max = 100;
    int pos = 0;
    bool shown = true;
};

struct Window {
    HWND handle = 0;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    HWND parent = 0; // child windows: the parent; top-level windows: 0
    HWND owner = 0;  // popups and owned top-level windows
    std::vector<HWND> children; // Z order, topmost first
    RECT rect{};   // window rectangle in the parent's client coordinates (screen for top-level)
    RECT client{}; // client rectangle relative to the window rectangle's top-left corner
    RECT restoreRect{}; // the rectangle to return to from maximised or minimised
    bool restoreMaximized = false; // a minimised window that was maximised before
    WORD id = 0;        // child windows: the id given in place of a menu
    HMENU menu = 0;
    HINSTANCE instance = 0;
    Task* task = nullptr;
    std::map<std::string, HANDLE, NoCaseLess> props;
    std::vector<BYTE> extra;
    // Painting: the pending update area (bounding box in client coordinates) and erase flag.
    bool updatePending = false;
    bool erasePending = false;
    bool ncPaintPending = false;
    RECT update{};
    bool destroying = false;
    bool ncActive = false; // caption drawn in the active colours (WM_NCACTIVATE)
    ScrollBarState hscroll;
    ScrollBarState vscroll;
};

// The live window behind a handle, or nullptr.
Window* windowFromHandle(HWND hwnd);

// Screen coordinates of a window's rectangle and of its client area.
RECT screenWindowRect(const Window& w);
RECT screenClientRect(const Window& w);

// The parts of a window (client area, or whole window) that are visible on screen, in screen
// coordinates: clipped by its ancestors, by windows above it, and by its children or siblings
// as its WS_CLIP* styles say.
std::vector<RECT> visibleRegion(const Window& w, bool clientOnly);

// The top-level windows in Z order, topmost first.
std::vector<HWND>& topLevelWindows();

// Every live window, the desktop among them, in the order of creation.
std::vector<HWND> allWindows();
// The desktop window behind every top-level window.
Window* desktop();
// The list a window sits in: its parent's children or the top-level windows, topmost first.
std::vector<HWND>& siblingsOf(const Window& w);
// True when the window and all its ancestors are visible.
bool isShown(const Window& w);

// Marks a screen area as needing paint in every visible window it touches (erasing).
void invalidateScreenArea(const RECT& screen);
// Redraws a window's frame at once (WM_NCPAINT).
void redrawFrame(Window& w);

// The next window of a task that has a pending update (for WM_PAINT), or 0.
HWND nextWindowToPaint(const Task* task);
// Registers the system's control classes (Static, Button, Edit, ListBox).
void registerControlClasses();

} // namespace win16::user
