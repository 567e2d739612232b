/*
 * Plays the script's due steps and turns the outcome into the time a driver may still wait, moving
 * a virtual clock itself.
 */
#include "display/script_turn.h"

#include "kernel/clock.h"

#include <algorithm>

namespace win16::display {

int runScriptTurn(Script* script, int timeoutMs)
{
    if (!script)
        return timeoutMs;
    const DWORD now = clock::now();
    const ScriptProgress progress = script->run(now);
    switch (progress.state) {
    case ScriptState::Acted:
        return 0;
    case ScriptState::Finished:
        return timeoutMs;
    case ScriptState::Waiting:
        break;
    }
    const DWORD remaining = progress.wakeAt - now;
    if (clock::isVirtual()) {
        const DWORD step = timeoutMs > 0 ? std::min<DWORD>(remaining, static_cast<DWORD>(timeoutMs)) : remaining;
        Win16AdvanceClock(step);
        return 0;
    }
    // Capped before the conversion, because a negative result would mean waiting without limit.
    const int left = static_cast<int>(std::min<DWORD>(remaining, 0x7FFFFFFF));
    return timeoutMs < 0 ? left : std::min(left, timeoutMs);
}

} // namespace win16::display
