// Loading and unloading: the library announces itself to the layer from a static initialiser;
// the layer runs its start-up routine at each start and WEP at each shut-down.
#include "state.h"

#include "keltaris.h"
#include "win16.h"
#include "win16host.h"

namespace keltaris {
namespace {

constexpr int kDefaultFontHeight = -13;
constexpr int kNarrowScreen = 640;

HFONT createDefaultFont()
{
    const int weight = GetSystemMetrics(SM_CXSCREEN) > kNarrowScreen ? FW_BOLD : FW_DONTCARE;
    return CreateFont(kDefaultFontHeight, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                      FF_MODERN | DEFAULT_PITCH, "helv");
}

int startLibrary(HINSTANCE instance, WORD, WORD, LPSTR)
{
    LibraryState& s = state();
    s = LibraryState{};
    s.instance = instance;
    s.fieldProc = reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(GetProcAddress(instance, "Keltaris_CB")));
    s.defaultFont = createDefaultFont();
    s.lastResult = 1;
    return 1;
}

int exitLibrary(int exitKind)
{
    return static_cast<int>(WEP(static_cast<SHORT>(exitKind)));
}

const HMODULE registered = Win16RegisterLibrary("KELTARIS", &registered, startLibrary, exitLibrary);

} // namespace

LibraryState& state()
{
    static LibraryState s;
    return s;
}

} // namespace keltaris

using keltaris::state;

extern "C" LRESULT WEP(SHORT)
{
    keltaris::LibraryState& s = state();
    if (GetModuleUsage(s.instance) == 0 && s.defaultFont) {
        DeleteObject(s.defaultFont);
        s.defaultFont = 0;
    }
    s.lastResult = 1;
    return 1;
}
