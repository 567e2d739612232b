// Plays an automation script into the layer, one input step per turn of the program's loop.
#include "display/script.h"

#include "display/cp1252.h"
#include "display/fatal.h"

#include "win16.h"

#include <cstdio>
#include <fstream>
#include <ranges>

namespace win16::display {
namespace {

using Kind = ScriptCommand::Kind;

void pressChord(const std::vector<WPARAM>& keys)
{
    for (WPARAM vk : keys)
        Win16InjectKey(vk, TRUE);
}

// Releases in reverse, so modifiers stay held until the main key is up: Ctrl+C goes Ctrl down, C
// down, C up, Ctrl up.
void releaseChord(const std::vector<WPARAM>& keys)
{
    for (WPARAM vk : std::views::reverse(keys))
        Win16InjectKey(vk, FALSE);
}

void clickAt(const ScriptCommand& command, int clicks)
{
    // The pointer moves first, so that the presses land on the target.
    Win16InjectMouseMove(command.x, command.y);
    for (int i = 0; i < clicks; ++i) {
        Win16InjectButton(command.button, TRUE);
        Win16InjectButton(command.button, FALSE);
    }
}

bool writeDump(const std::string& path)
{
    // The first call only measures, terminator included; the second fills a buffer of that size,
    // and the terminator is then cut off.
    const int size = Win16DumpWindows(nullptr, 0);
    std::string text(static_cast<std::size_t>(size), '\0');
    Win16DumpWindows(text.data(), size);
    text.resize(static_cast<std::size_t>(size > 0 ? size - 1 : 0));
    std::ofstream out(path, std::ios::binary);
    out << ansiToUtf8(text);
    // Flushing here brings a failed open or write into the result, before the stream's destructor
    // could swallow it.
    return static_cast<bool>(out.flush());
}

// Quit counts as input, so the turn ends there and the program gets to handle the posted quit
// message.
bool givesInput(Kind kind)
{
    return kind != Kind::Wait && kind != Kind::Snapshot && kind != Kind::Dump;
}

} // namespace

Script::Script(std::vector<ScriptCommand> commandList, std::string scriptName)
    : commands(std::move(commandList)), name(std::move(scriptName))
{
}

// Position and wait state live in the object, so each call resumes where the last one stopped.
ScriptProgress Script::run(DWORD now)
{
    while (next < commands.size()) {
        const ScriptCommand& command = commands[next];
        if (command.kind == Kind::Wait) {
            if (!waiting) {
                waiting = true;
                // The end is fixed on the first visit, so later turns do not extend it: a wait of
                // 500 met at 1000 ends at 1500, still waits at 1200 and is over at 1600.
                wakeAt = now + command.ms;
            }
            // Differences of the wrapping millisecond clock, read as signed, stay right across a wrap.
            if (static_cast<LONG>(now - wakeAt) < 0)
                return {ScriptState::Waiting, wakeAt};
            // Cleared so that the next wait command sets an end of its own.
            waiting = false;
            ++next;
            continue;
        }
        ++next;
        if (!perform(command))
            fail(command, "cannot write \"" + command.argument + "\"");
        if (givesInput(command.kind))
            return {ScriptState::Acted, 0};
    }
    return {ScriptState::Finished, 0};
}

// False comes only from Snapshot and Dump, so the caller's "cannot write" message with the file
// name fits each failure.
bool Script::perform(const ScriptCommand& command)
{
    switch (command.kind) {
    case Kind::Move:
        Win16InjectMouseMove(command.x, command.y);
        break;
    case Kind::Down:
        Win16InjectButton(command.button, TRUE);
        break;
    case Kind::Up:
        Win16InjectButton(command.button, FALSE);
        break;
    case Kind::Click:
        clickAt(command, 1);
        break;
    case Kind::DoubleClick:
        clickAt(command, 2);
        break;
    case Kind::Key:
        pressChord(command.keys);
        releaseChord(command.keys);
        break;
    case Kind::KeyDown:
        pressChord(command.keys);
        break;
    case Kind::KeyUp:
        releaseChord(command.keys);
        break;
    case Kind::Text:
        Win16InjectText(command.argument.c_str());
        break;
    case Kind::Snapshot:
        return Win16Snapshot(command.argument.c_str()) != FALSE;
    case Kind::Dump:
        return writeDump(command.argument);
    case Kind::Quit:
        PostQuitMessage(0);
        break;
    // Handled in run and listed here only to complete the switch.
    case Kind::Wait:
        break;
    }
    return true;
}

void Script::fail(const ScriptCommand& command, const std::string& message) const
{
    std::fprintf(stderr, "%s:%d: %s\n", name.c_str(), command.line, message.c_str());
    stopProgram();
}

} // namespace win16::display
