// The headless driver: no window, no host input; only the automation script gives input.
#include "display/drivers.h"
#include "display/script_turn.h"
#include "gdi/framebuffer.h"
#include "kernel/clock.h"

#include <chrono>
#include <thread>

namespace win16::display {
namespace {

// Longest single sleep when the program waits without a limit: the loop looks again now and
// then, as it does after a host's wait times out.
constexpr int kLongestSleepMs = 1000;

class HeadlessDriver final : public Driver {
public:
    explicit HeadlessDriver(std::unique_ptr<Script> automation) : script(std::move(automation)) {}

    void present() override
    {
        RECT dirty;
        gdi::takeDirty(dirty);
    }

    void pumpEvents(int timeoutMs) override
    {
        int wait = runScriptTurn(script.get(), timeoutMs);
        if (wait < 0)
            wait = kLongestSleepMs;
        if (wait > 0 && !clock::isVirtual())
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }

private:
    std::unique_ptr<Script> script;
};

} // namespace

std::unique_ptr<Driver> makeHeadlessDriver(std::unique_ptr<Script> script)
{
    return std::make_unique<HeadlessDriver>(std::move(script));
}

} // namespace win16::display
