// The message system: a SendMessage round trip; post, peek and dispatch; and the processor
// time that a program polling with PeekMessage and a 50 ms timer costs over 10 seconds.
#include "win16.h"
#include "win16host.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

LRESULT countingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER)
        return wParam + 1;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The layer started headless on the real clock, with one visible window.
class Layer {
public:
    Layer()
    {
        setenv("WIN16_DRIVER", "headless", 1);
        instance = Win16Startup("/proc/self/exe");
        WNDCLASS wc{};
        wc.lpfnWndProc = countingProc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = "BenchWindow";
        RegisterClass(&wc);
        hwnd = CreateWindow("BenchWindow", "Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, 0, 0,
                            instance, nullptr);
        Win16RunPending();
    }
    ~Layer() { Win16Shutdown(); }
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    HINSTANCE instance = 0;
    HWND hwnd = 0;
};

Layer& layer()
{
    static Layer l;
    return l;
}

void SendMessageRoundTrip(benchmark::State& state)
{
    HWND hwnd = layer().hwnd;
    WPARAM n = 0;
    for (auto _ : state)
        n = static_cast<WPARAM>(SendMessage(hwnd, WM_USER, n, 0));
    benchmark::DoNotOptimize(n);
}
BENCHMARK(SendMessageRoundTrip);

void PostPeekDispatch(benchmark::State& state)
{
    HWND hwnd = layer().hwnd;
    MSG msg;
    for (auto _ : state) {
        PostMessage(hwnd, WM_USER, 1, 0);
        PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
        DispatchMessage(&msg);
    }
}
BENCHMARK(PostPeekDispatch);

double processSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// A program's loop as the demonstration program runs it: take one message without waiting,
// dispatch it, go round again; a 50 ms timer ticks meanwhile.
void PollLoopCpuOverTenSeconds(benchmark::State& state)
{
    HWND hwnd = layer().hwnd;
    constexpr UINT kTimer = 1;
    for (auto _ : state) {
        SetTimer(hwnd, kTimer, 50, nullptr);
        long ticks = 0;
        long passes = 0;
        const double cpuStart = processSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        const auto wallEnd = wallStart + std::chrono::seconds(10);
        MSG msg;
        while (std::chrono::steady_clock::now() < wallEnd) {
            if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                ticks += msg.message == WM_TIMER ? 1 : 0;
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            ++passes;
        }
        const double cpu = processSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        KillTimer(hwnd, kTimer);
        state.counters["cpu_percent_of_one_core"] = 100.0 * cpu / wall;
        state.counters["timer_ticks"] = static_cast<double>(ticks);
        state.counters["loop_passes"] = static_cast<double>(passes);
    }
}
BENCHMARK(PollLoopCpuOverTenSeconds)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
