// Chooses and owns the display driver named by the settings.
#include "display/drivers.h"
#include "display/fatal.h"
#include "kernel/settings.h"

#include <cstdio>

namespace win16::display {
namespace {

std::unique_ptr<Driver> current;

// A driver that shows nothing and waits for nothing: stands in before start-up and after
// shut-down, so that a stray call never reaches a dead driver.
class NullDriver final : public Driver {
public:
    void present() override {}
    void pumpEvents(int) override {}
};

std::unique_ptr<Script> loadScript(const std::string& path)
{
    if (path.empty())
        return nullptr;
    ScriptLoad load = loadScriptFile(path);
    if (!load.script) {
        if (load.errorLine > 0)
            std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), load.errorLine, load.error.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", path.c_str(), load.error.c_str());
        stopProgram();
    }
    return std::move(load.script);
}

} // namespace

Driver& driver()
{
    static NullDriver none;
    return current ? *current : none;
}

void openDriver()
{
    std::unique_ptr<Script> script = loadScript(settings().script);
    if (settings().driver == DriverKind::Sdl)
        current = makeSdlDriver(std::move(script));
    else
        current = makeHeadlessDriver(std::move(script));
}

void closeDriver()
{
    current.reset();
}

} // namespace win16::display
