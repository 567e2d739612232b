// The automation script: a line-based list of input, waits, snapshots and dumps that the
// display driver plays into the layer whenever the program waits for input.
#pragma once

#include "win16/types.h"
#include "win16host.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace win16::display {

struct ScriptCommand {
    enum class Kind { Move, Down, Up, Click, DoubleClick, Key, KeyDown, KeyUp, Text, Wait, Snapshot, Dump, Quit };
    Kind kind = Kind::Quit;
    int line = 0;
    int x = 0;
    int y = 0;
    Win16Button button = Win16Button::Left;
    std::vector<WPARAM> keys; // a chord: modifiers first, the key last
    std::string argument;     // typed text (Windows ANSI) or a file name
    DWORD ms = 0;
};

enum class ScriptState {
    Acted,    // gave input: the program should handle it before the next step
    Waiting,  // in a wait that ends at wakeAt on the layer's clock
    Finished, // nothing is left to do
};

struct ScriptProgress {
    ScriptState state = ScriptState::Finished;
    DWORD wakeAt = 0;
};

class Script {
public:
    explicit Script(std::vector<ScriptCommand> commands, std::string name);

    // Runs what is due at the layer's time now: steps without input go on at once, a step
    // with input ends the turn. A step that cannot be done (a snapshot that cannot be
    // written) stops the program with a one-line error and exit code 2.
    ScriptProgress run(DWORD now);

private:
    bool perform(const ScriptCommand& command);
    [[noreturn]] void fail(const ScriptCommand& command, const std::string& message) const;

    std::vector<ScriptCommand> commands;
    std::string name;
    std::size_t next = 0;
    bool waiting = false;
    DWORD wakeAt = 0;
};

struct ScriptLoad {
    std::unique_ptr<Script> script; // null on an error
    int errorLine = 0;
    std::string error;
};

// name is what error messages call the script (its file name).
ScriptLoad parseScript(std::string_view source, const std::string& name);
ScriptLoad loadScriptFile(const std::string& path);

} // namespace win16::display
