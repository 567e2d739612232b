// GDI speed: filling a 1024 x 20 strip against a plain memory fill, drawing and measuring text.
#include "gdi/framebuffer.h"
#include "win16.h"
#include "win16host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The layer started headless for the whole program, with one screen DC.
class Screen {
public:
    Screen()
    {
        setenv("WIN16_DRIVER", "headless", 1);
        Win16Startup("/proc/self/exe");
        hdc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    }
    ~Screen()
    {
        DeleteDC(hdc);
        Win16Shutdown();
    }
    HDC hdc = 0;
};

Screen& layer()
{
    static Screen s;
    return s;
}

constexpr char kText[] = "Statusleiste: Feld 1"; // 20 characters

void FillRect1024x20(benchmark::State& state)
{
    HDC hdc = layer().hdc;
    HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    const RECT strip{0, 100, 1024, 120};
    for (auto _ : state)
        FillRect(hdc, &strip, brush);
    DeleteObject(brush);
    state.SetItemsProcessed(state.iterations() * 1024 * 20);
}
BENCHMARK(FillRect1024x20);

// The same pixels filled with std::fill_n, row by row, in a plain buffer.
void MemoryFill1024x20(benchmark::State& state)
{
    std::vector<std::uint32_t> pixels(1024 * 768);
    for (auto _ : state) {
        for (int y = 100; y < 120; ++y)
            std::fill_n(pixels.data() + static_cast<std::size_t>(y) * 1024, 1024, 0x00C0C0C0u);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024 * 20);
}
BENCHMARK(MemoryFill1024x20);

void ExtTextOut20CachedGlyphs(benchmark::State& state)
{
    HDC hdc = layer().hdc;
    SetBkMode(hdc, TRANSPARENT);
    ExtTextOut(hdc, 10, 200, 0, nullptr, kText, 20, nullptr); // fills the glyph cache
    for (auto _ : state)
        ExtTextOut(hdc, 10, 200, 0, nullptr, kText, 20, nullptr);
}
BENCHMARK(ExtTextOut20CachedGlyphs);

void GetTextExtent20Characters(benchmark::State& state)
{
    HDC hdc = layer().hdc;
    GetTextExtent(hdc, kText, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetTextExtent(hdc, kText, 20));
}
BENCHMARK(GetTextExtent20Characters);

} // namespace

BENCHMARK_MAIN();
