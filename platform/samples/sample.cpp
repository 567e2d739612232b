// The layer's sample program: a top-level window whose client area shows text in a few fonts
// and colours and some shapes, all drawn with the GDI.
#include "win16.h"

#include <array>
#include <cstring>

namespace {

constexpr const char* kClassName = "KeltarisSample";
constexpr const char* kTitle = "Keltaris sample";

struct SampleFont {
    const char* face;
    // Negative, which makes CreateFont match the character height and not the height of the whole
    // cell.
    int height;
    int weight;
    BYTE italic;
    COLORREF colour;
    const char* line;
};

constexpr std::array kFonts = {
    SampleFont{"Helv", -24, FW_BOLD, 0, RGB(0, 0, 128), "Keltaris: status bars for Windows programs"},
    SampleFont{"Tms Rmn", -18, 400, 1, RGB(128, 0, 0), "Text in a serif face, italic, dark red"},
    SampleFont{"Courier", -15, 400, 0, RGB(0, 96, 0), "Fixed pitch: 0123456789 ABCDEF"},
    SampleFont{"MS Sans Serif", -13, 400, 0, RGB(0, 0, 0), "The default sans face at the smallest size"},
};

// The fonts live as long as the window.
std::array<HFONT, kFonts.size()> fonts{};

// Runs on WM_CREATE, before the first paint needs the handles; deleteFonts is its counterpart on
// WM_DESTROY.
void createFonts()
{
    for (std::size_t i = 0; i < kFonts.size(); ++i) {
        const SampleFont& f = kFonts[i];
        fonts[i] = CreateFont(f.height, 0, 0, 0, f.weight, f.italic, 0, 0, ANSI_CHARSET, 0, 0, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, f.face);
    }
}

void deleteFonts()
{
    for (HFONT& font : fonts) {
        DeleteObject(font);
        // Cleared so that no deleted handle stays behind in the shared array.
        font = 0;
    }
}

// Draws the lines from the top down and returns the y position below the last one, which onPaint
// uses to place the shapes.
int drawTexts(HDC hdc)
{
    int y = 16;
    // Without this, each line would fill the cells behind its characters with the background
    // colour.
    SetBkMode(hdc, TRANSPARENT);
    for (std::size_t i = 0; i < kFonts.size(); ++i) {
        HGDIOBJ old = SelectObject(hdc, fonts[i]);
        SetTextColor(hdc, kFonts[i].colour);
        const char* line = kFonts[i].line;
        TextOut(hdc, 16, y, line, static_cast<int>(std::strlen(line)));
        // The metrics describe the selected font, so they must be read before the old one is put
        // back.
        TEXTMETRIC tm{};
        GetTextMetrics(hdc, &tm);
        // With a tmHeight of 29 and no external leading, y goes from 16 to 16 + 29 + 0 + 6 = 51.
        y += tm.tmHeight + tm.tmExternalLeading + 6;
        SelectObject(hdc, old);
    }
    return y;
}

void drawShapes(HDC hdc, int top)
{
    HBRUSH red = CreateSolidBrush(RGB(200, 40, 40));
    RECT filled{16, top, 136, top + 80};
    FillRect(hdc, &filled, red);
    // FillRect takes the brush as an argument and never leaves it selected, so it can be deleted
    // at once.
    DeleteObject(red);

    HPEN blue = CreatePen(PS_SOLID, 3, RGB(0, 0, 200));
    HGDIOBJ oldPen = SelectObject(hdc, blue);
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(hdc, 156, top, 276, top + 80);
    MoveTo(hdc, 296, top);
    LineTo(hdc, 416, top + 80);
    MoveTo(hdc, 296, top + 80);
    LineTo(hdc, 416, top);
    // The old objects go back first, since a pen should not be deleted while it is selected. The
    // grey brush is a stock object and needs no deletion.
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(blue);
}

void onPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    // BeginPaint also validates the update region; without it, WM_PAINT would keep coming back.
    HDC hdc = BeginPaint(hwnd, &ps);
    const int bottom = drawTexts(hdc);
    drawShapes(hdc, bottom + 10);
    EndPaint(hwnd, &ps);
}

LRESULT sampleWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createFonts();
        return 0;
    case WM_PAINT:
        onPaint(hwnd);
        return 0;
    case WM_DESTROY:
        deleteFonts();
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

bool registerSampleClass(HINSTANCE hInstance)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = sampleWndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    // A system colour given as a class brush is its index plus one, so that index 0 can't be
    // mistaken for no brush.
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    return RegisterClass(&wc) != 0;
}

} // namespace

int WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    if (!registerSampleClass(hInstance))
        return 1;
    HWND hwnd = CreateWindow(kClassName, kTitle, WS_OVERLAPPEDWINDOW, 60, 40, 640, 420, 0, 0, hInstance, nullptr);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    MSG msg;
    // GetMessage returns 0 for WM_QUIT, which WM_DESTROY causes through PostQuitMessage. Its
    // wParam then holds the exit code.
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}
