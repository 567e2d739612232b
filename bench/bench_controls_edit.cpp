// Multi-line edit speed on a text of a few thousand lines, as the text editor shows files:
// setting the text, typing in the middle, reading it back, line queries, scrolling and painting.
#include "win16.h"
#include "win16host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 5000;

// The numbers run from one to four digits, so lines are 53 to 56 bytes long and the text comes to
// 278,890 bytes.
std::string sampleText()
{
    std::string text;
    for (int i = 0; i < kLines; ++i)
        text += "Line " + std::to_string(i) + "\tof the sample file, with some words to show.\r\n";
    return text;
}

// The layer started headless for the whole program, with one visible multi-line edit.
class Editor {
public:
    // The environment variable and the clock are set before Win16Startup, so that the layer finds
    // both in place when it starts.
    Editor()
    {
        setenv("WIN16_DRIVER", "headless", 1);
        Win16UseVirtualClock(0);
        HINSTANCE instance = Win16Startup("/proc/self/exe");
        // With ES_AUTOHSCROLL a multi-line edit does not wrap, so a line number in the control is
        // the same as the line number in the sample text.
        hwnd = CreateWindow("Edit", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                           ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN,
                            0, 0, 800, 600, 0, 0, instance, nullptr);
        SendMessage(hwnd, EM_LIMITTEXT, 0, 0);
        SetFocus(hwnd);
        text = sampleText();
        SetWindowText(hwnd, text.c_str());
        // Handles what creation, focus and the first text left in the queue, so that this work is
        // not charged to the first benchmark.
        pump();
    }
    ~Editor() { Win16Shutdown(); }

    static void pump()
    {
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    HWND hwnd = 0;
    std::string text;
};

// Built on the first call, which each benchmark makes before its timed loop, so startup is not
// measured. The one window is shared, and the destructor shuts the layer down at program exit.
Editor& editor()
{
    static Editor e;
    return e;
}

void SetText5000Lines(benchmark::State& state)
{
    Editor& e = editor();
    for (auto _ : state)
        SetWindowText(e.hwnd, e.text.c_str());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(e.text.size()));
}
BENCHMARK(SetText5000Lines);

void TypeCharacterInTheMiddle(benchmark::State& state)
{
    Editor& e = editor();
    // The window is shared and the function may run several times, so the text is set afresh to
    // start from the same contents.
    SetWindowText(e.hwnd, e.text.c_str());
    LRESULT middle = SendMessage(e.hwnd, EM_LINEINDEX, kLines / 2, 0);
    SendMessage(e.hwnd, EM_SETSEL, 0, MAKELPARAM(static_cast<WORD>(middle), static_cast<WORD>(middle)));
    // Each pass inserts a character and deletes it again, so the text does not grow with the
    // number of passes; the time reported covers both edits.
    for (auto _ : state) {
        SendMessage(e.hwnd, WM_CHAR, 'x', 0);
        SendMessage(e.hwnd, WM_CHAR, VK_BACK, 0);
    }
}
BENCHMARK(TypeCharacterInTheMiddle);

void LineQueries(benchmark::State& state)
{
    Editor& e = editor();
    SetWindowText(e.hwnd, e.text.c_str());
    int line = 0;
    for (auto _ : state) {
        LRESULT index = SendMessage(e.hwnd, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
        benchmark::DoNotOptimize(SendMessage(e.hwnd, EM_LINEFROMCHAR, static_cast<WPARAM>(index & 0x7FFF), 0));
        // 97 and 5000 have no common factor, so the walk visits every line once before it repeats:
        // 0, 97, ... 4947, then 44.
        line = (line + 97) % kLines;
    }
}
BENCHMARK(LineQueries);

void ScrollAndPaintAPage(benchmark::State& state)
{
    Editor& e = editor();
    SetWindowText(e.hwnd, e.text.c_str());
    for (auto _ : state) {
        SendMessage(e.hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
        // Paints the invalid area at once, inside the timed pass, instead of leaving a WM_PAINT
        // for a message loop that does not run here.
        UpdateWindow(e.hwnd);
    }
}
BENCHMARK(ScrollAndPaintAPage);

void GetWholeText(benchmark::State& state)
{
    Editor& e = editor();
    SetWindowText(e.hwnd, e.text.c_str());
    std::vector<char> buffer(0xFFFF);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetWindowText(e.hwnd, buffer.data(), static_cast<int>(buffer.size())));
}
BENCHMARK(GetWholeText);

} // namespace

BENCHMARK_MAIN();
