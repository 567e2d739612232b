// Basic types of the window layer: the 16-bit model of Windows 3.x programs,
// widened only where a value must hold a pointer on a 64-bit host.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using UINT = std::uint16_t;
using WPARAM = std::uint16_t;
using BOOL = std::int16_t;
using SHORT = std::int16_t;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using COLORREF = std::uint32_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LONG_PTR = std::intptr_t;
using ATOM = std::uint16_t;

// One handle space for every kind of object; values are interchangeable.
using HANDLE = std::uint16_t;
using HWND = HANDLE;
using HMENU = HANDLE;
using HFONT = HANDLE;
using HBRUSH = HANDLE;
using HPEN = HANDLE;
using HDC = HANDLE;
using HGDIOBJ = HANDLE;
using HGLOBAL = HANDLE;
using HINSTANCE = HANDLE;
using HMODULE = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HTASK = HANDLE;

using LPSTR = char*;
using LPCSTR = const char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = LRESULT (*)();
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);
// The program's message hook: sees every message of its windows before their procedure.
using MSGHOOKPROC = void (*)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
    int x;
    int y;
};

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

struct SIZE {
    int cx;
    int cy;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

constexpr WORD LOWORD(LONG_PTR v) { return static_cast<WORD>(static_cast<DWORD>(v) & 0xFFFF); }
constexpr WORD HIWORD(LONG_PTR v) { return static_cast<WORD>((static_cast<DWORD>(v) >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(WORD v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(WORD v) { return static_cast<BYTE>(v >> 8); }
constexpr LONG MAKELONG(WORD low, WORD high)
{
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr LRESULT MAKELRESULT(WORD low, WORD high) { return MAKELONG(low, high); }
// Signed coordinates packed into a long parameter (mouse messages).
constexpr int GET_X_LPARAM(LPARAM v) { return static_cast<SHORT>(LOWORD(v)); }
constexpr int GET_Y_LPARAM(LPARAM v) { return static_cast<SHORT>(HIWORD(v)); }
constexpr POINT MAKEPOINT(LPARAM v) { return POINT{GET_X_LPARAM(v), GET_Y_LPARAM(v)}; }

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
