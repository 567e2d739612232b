// KELTARIS: laying out bars of 16, 64 and 255 fields, painting a coloured field, hit tests.
#include "keltaris.h"
#include "win16.h"
#include "win16host.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Set by startLayer, which main calls before any benchmark runs; the benchmarks use it as the
// parent of their bar.
HWND parentWindow = 0;

LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void startLayer()
{
    setenv("WIN16_DRIVER", "headless", 1);
    Win16UseVirtualClock(1000);
    const HINSTANCE instance = Win16Startup("bench_keltaris");
    WNDCLASS wc{};
    wc.lpfnWndProc = parentProc;
    wc.hInstance = instance;
    wc.lpszClassName = "BenchParent";
    RegisterClass(&wc);
    parentWindow = CreateWindow("BenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 400, 0, 0, instance, nullptr);
}

// A specification as a program writes it: fixed, character and fitted widths, with texts.
std::string specification(int fields)
{
    std::string spec;
    for (int i = 0; i < fields; ++i) {
        switch (i % 3) {
        case 0:
            spec += "L_D_3_a,";
            break;
        case 1:
            spec += "L_U_._x" + std::to_string(i) + ",";
            break;
        default:
            spec += "L_N_.5_,";
            break;
        }
    }
    // The right-anchored field comes on top of the requested count, so 15 gives 16 descriptions.
    // It also makes the last left-anchored field stretch over the space between the two groups.
    return spec + "R_D_1.5_end,";
}

void BM_Set(benchmark::State& state)
{
    // One less, because specification adds the right-anchored field itself: an argument of 255
    // gives 254 + 1 fields.
    const std::string spec = specification(static_cast<int>(state.range(0)) - 1);
    // The identifier stays 2, so once the bar exists KLX_SET finds and reuses it: the loop
    // measures laying out again, not creating windows.
    for (auto _ : state)
        benchmark::DoNotOptimize(KLX_SET(parentWindow, 2, 0x0464, 5, 0, 0, spec.c_str()));
}
BENCHMARK(BM_Set)->Arg(16)->Arg(64)->Arg(255)->Unit(benchmark::kMicrosecond);

void BM_TextSetColoured(benchmark::State& state)
{
    const auto bar = static_cast<HWND>(KLX_SET(parentWindow, 2, 0x0464, 5, 0, 0, "L_D_104_,L_D_E_,"));
    Win16RunPending();
    // The style " " keeps the border, and a background other than PAINT_PLAIN has the field
    // painted within the call, so the time includes the drawing: black text on red.
    for (auto _ : state)
        benchmark::DoNotOptimize(KLX_TEXTSET(bar, 0, " ", PAINT_FILL | 0x000000, 0x0000FF, "42 %"));
}
BENCHMARK(BM_TextSetColoured)->Unit(benchmark::kMicrosecond);

void BM_FieldIdx(benchmark::State& state)
{
    const std::string spec = specification(63);
    const auto bar = static_cast<HWND>(KLX_SET(parentWindow, 2, 0x0464, 5, 0, 0, spec.c_str()));
    SHORT x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KLX_FIELDIDX(bar, x));
        // 37 is odd, so the steps reach each x from 0 to 1023 once in 1024 passes, spreading the
        // hits over the width of the parent.
        x = static_cast<SHORT>((x + 37) % 1024);
    }
}
BENCHMARK(BM_FieldIdx)->Unit(benchmark::kMicrosecond);

} // namespace

// Written out instead of BENCHMARK_MAIN because the layer and the parent window must exist before
// the benchmarks run, and the layer must outlast them.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    startLayer();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Win16Shutdown();
    return 0;
}
