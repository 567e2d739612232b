// The sample window class: its font handle and text colour live in its extra bytes.
#include "commdlg/sample.h"

namespace commdlg {
namespace {

constexpr LPCSTR kSampleText = "AaBbYyZz";
// Layout of the extra bytes: a 16-bit font handle at 0 and a 32-bit colour at 2 to 5, six bytes in
// all. The offsets and the total must change together.
constexpr int kFontWord = 0;
constexpr int kColourLong = 2;
constexpr int kExtraBytes = 6;

// Only stores the handle; a font set earlier is not deleted, because it belongs to the sender.
LRESULT onSetFont(HWND hwnd, WPARAM font, LPARAM redraw)
{
    SetWindowWord(hwnd, kFontWord, static_cast<WORD>(font));
    if (redraw)
        InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT onSetColour(HWND hwnd, LPARAM colour)
{
    SetWindowLong(hwnd, kColourLong, static_cast<LONG>(colour));
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT onPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    DrawEdge(hdc, &r, EDGE_SUNKEN, BF_RECT);
    // Steps inside the two-pixel sunken edge so that the fill does not cover it.
    InflateRect(&r, -2, -2);
    FillRect(hdc, &r, GetSysColorBrush(COLOR_WINDOW));
    const HFONT font = GetWindowWord(hwnd, kFontWord);
    // Until WM_SETFONT has come the word is 0, and the text is drawn in the device context's
    // default font.
    const HGDIOBJ old = font ? SelectObject(hdc, font) : 0;
    SetTextColor(hdc, static_cast<COLORREF>(GetWindowLong(hwnd, kColourLong)));
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, kSampleText, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Deselects the font before painting ends, so that its owner can delete it.
    if (old)
        SelectObject(hdc, old);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT sampleProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETFONT:
        return onSetFont(hwnd, wParam, lParam);
    case WM_GETFONT:
        return GetWindowWord(hwnd, kFontWord);
    case SMP_SETCOLOR:
        return onSetColour(hwnd, lParam);
    case WM_PAINT:
        return onPaint(hwnd);
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

} // namespace

bool registerSampleClass(HINSTANCE instance)
{
    WNDCLASS wc{};
    // CS_GLOBALCLASS lets dialogs of other modules use the class; the redraw styles repaint the
    // centred text when the size changes.
    wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = sampleProc;
    wc.cbWndExtra = kExtraBytes;
    wc.hInstance = instance;
    // A system colour is given as its index plus one, so that index 0 differs from no brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kSampleClass;
    return RegisterClass(&wc) != 0;
}

void unregisterSampleClass(HINSTANCE instance)
{
    UnregisterClass(kSampleClass, instance);
}

} // namespace commdlg
