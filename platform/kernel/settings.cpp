/*
 * Turns the WIN16_* environment variables into the one Settings value that the rest of the layer
 * reads. loadSettings begins with the defaults, replaces the fields whose variable is set, and
 * stores the result only after every parser has succeeded. A parser that meets a bad value doesn't
 * return: it ends the process through badSetting, so callers need no error path. References from
 * settings() refer to the shared object and therefore show the new values after another load.
 */
#include "kernel/settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace win16 {
namespace {

Settings current;

[[noreturn]] void badSetting(const char* variable, std::string_view value, const char* accepted)
{
    std::fprintf(stderr, "%s=\"%.*s\" is not valid: %s\n", variable, static_cast<int>(value.size()),
                 value.data(), accepted);
    std::exit(2);
}

// The whole text must be a number: empty text, a leading blank or plus sign, trailing characters
// and overflow all fail. A minus sign is accepted, so callers check the range.
bool parseInt(std::string_view text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

DriverKind parseDriver(std::string_view v)
{
    if (v == "sdl")
        return DriverKind::Sdl;
    if (v == "headless")
        return DriverKind::Headless;
    badSetting("WIN16_DRIVER", v, "use sdl or headless");
}

void parseScreen(std::string_view v, Settings& s)
{
    constexpr const char* accepted = "use 640x480, 800x600, 1024x768 or 1280x1024";
    auto x = v.find('x');
    int w = 0;
    int h = 0;
    if (x == std::string_view::npos || !parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h))
        badSetting("WIN16_SCREEN", v, accepted);
    const bool known = (w == 640 && h == 480) || (w == 800 && h == 600) || (w == 1024 && h == 768) ||
                       (w == 1280 && h == 1024);
    if (!known)
        badSetting("WIN16_SCREEN", v, accepted);
    s.screenWidth = w;
    s.screenHeight = h;
}

// "3.10" gives 0x0A03: the major version in the low byte, the minor in the high byte.
WORD parseVersion(std::string_view v)
{
    constexpr const char* accepted = "use MAJOR.MINOR with a two-digit minor, such as 3.10 or 3.95";
    auto dot = v.find('.');
    int major = 0;
    int minor = 0;
    // Exactly two characters must follow the dot, so "3.1" is refused. The test for a negative
    // minor catches "3.-1", which does have two.
    if (dot == std::string_view::npos || v.size() - dot - 1 != 2 || !parseInt(v.substr(0, dot), major) ||
        !parseInt(v.substr(dot + 1), minor) || major < 1 || major > 255 || minor < 0)
        badSetting("WIN16_VERSION", v, accepted);
    // "3.95" gives 3 | (95 << 8) = 0x5F03.
    return static_cast<WORD>(major | (minor << 8));
}

int parseScale(std::string_view v)
{
    int scale = 0;
    if (!parseInt(v, scale) || scale < 1 || scale > 8)
        badSetting("WIN16_SCALE", v, "use a whole number from 1 to 8");
    return scale;
}

std::string parseScript(std::string_view v)
{
    std::string path(v);
    // Opened only to prove that the file can be read, so a bad name stops the program at start-up.
    if (std::FILE* f = std::fopen(path.c_str(), "r")) {
        std::fclose(f);
        return path;
    }
    badSetting("WIN16_SCRIPT", v, "name a readable automation script file");
}

} // namespace

const Settings& settings()
{
    return current;
}

void loadSettings()
{
    Settings s;
    if (const char* v = std::getenv("WIN16_DRIVER"))
        s.driver = parseDriver(v);
    if (const char* v = std::getenv("WIN16_SCREEN"))
        parseScreen(v, s);
    if (const char* v = std::getenv("WIN16_VERSION"))
        s.version = parseVersion(v);
    if (const char* v = std::getenv("WIN16_SCALE"))
        s.scale = parseScale(v);
    // An empty value counts as unset here, whereas the other variables pass it to their parser,
    // which rejects it.
    if (const char* v = std::getenv("WIN16_SCRIPT"); v && *v)
        s.script = parseScript(v);
    current = s;
}

} // namespace win16
