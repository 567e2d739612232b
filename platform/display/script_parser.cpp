// Reads an automation script: one command a line, words separated by blanks, "..." quotes a
// word (\" and \\ inside), # starts a comment.
#include "display/cp1252.h"
#include "display/keys.h"
#include "display/script.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace win16::display {
namespace {

using Kind = ScriptCommand::Kind;

// A line could not be read: the message says why.
struct LineError {
    // Holds no line number; parseScript catches the error and adds it.
    std::string message;
};

// A blank or comment-only line gives an empty list, which parseScript skips.
std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word would start, so "#" inside a word, as in a#b, is an ordinary
        // character.
        if (line[i] == '#')
            break;
        std::string word;
        // The closing quote ends the word at once, so "a"b makes two words, and "" makes an empty
        // one. A quote in the middle of an unquoted word is kept as it is.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays in the word, so "out\new.txt" keeps
                // its backslash and \n is not a line break.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    c = line[i++];
                word += c;
            }
            if (!closed)
                throw LineError{"a quoted word is not closed"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Accepts the whole word or nothing: "12x", "+5", an empty word and a value too large for int all
// end in the error, where what names the argument.
int parseNumber(const std::string& word, int limit, const char* what)
{
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || value < 0 || value > limit)
        throw LineError{std::string(what) + " must be a whole number from 0 to " + std::to_string(limit) +
                        ", not \"" + word + "\""};
    return value;
}

constexpr int kMaxCoordinate = 32767;
// Far below half the range of the 32-bit clock, which the signed time comparison in Script::run
// relies on.
constexpr int kMaxWaitMs = 3600000;

// Case matters here and in command names, unlike in key names.
Win16Button parseButton(const std::string& word)
{
    if (word == "left")
        return Win16Button::Left;
    if (word == "right")
        return Win16Button::Right;
    if (word == "middle")
        return Win16Button::Middle;
    throw LineError{"unknown button \"" + word + "\": use left, right or middle"};
}

// "Ctrl+Shift+Tab": every part between the "+" signs a key name.
std::vector<WPARAM> parseChord(const std::string& word)
{
    std::vector<WPARAM> keys;
    std::size_t start = 0;
    // The test is <= so that a trailing "+" is caught: in "ctrl+" start becomes 5, the word's
    // size, and the empty part is refused as an unknown key. Since "+" always separates, the
    // number pad's plus is written "add".
    while (start <= word.size()) {
        std::size_t plus = word.find('+', start);
        std::string part = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        std::optional<WPARAM> vk = keyFromName(part);
        if (!vk)
            throw LineError{"unknown key \"" + part + "\""};
        keys.push_back(*vk);
        if (plus == std::string::npos)
            break;
        start = plus + 1;
    }
    return keys;
}

// The words include the command itself, so the list must not be empty, or the subtraction would
// wrap.
void expectCount(const std::vector<std::string>& words, std::size_t least, std::size_t most, const char* usage)
{
    const std::size_t args = words.size() - 1;
    if (args < least || args > most)
        throw LineError{std::string("usage: ") + usage};
}

// The least and most counts leave out the command name. Text takes a single argument, so a text
// with blanks has to be quoted.
struct CommandSyntax {
    std::string_view name;
    Kind kind;
    std::size_t least;
    std::size_t most;
    const char* usage;
};

constexpr CommandSyntax kSyntax[] = {
    {"move", Kind::Move, 2, 2, "move X Y"},
    {"down", Kind::Down, 0, 1, "down [left|right|middle]"},
    {"up", Kind::Up, 0, 1, "up [left|right|middle]"},
    {"click", Kind::Click, 2, 3, "click X Y [left|right|middle]"},
    {"dblclick", Kind::DoubleClick, 2, 3, "dblclick X Y [left|right|middle]"},
    {"key", Kind::Key, 1, 1, "key NAME"},
    {"keydown", Kind::KeyDown, 1, 1, "keydown NAME"},
    {"keyup", Kind::KeyUp, 1, 1, "keyup NAME"},
    {"text", Kind::Text, 1, 1, "text \"...\""},
    {"wait", Kind::Wait, 1, 1, "wait MS"},
    {"snapshot", Kind::Snapshot, 1, 1, "snapshot FILE.png"},
    {"dump", Kind::Dump, 1, 1, "dump FILE.txt"},
    {"quit", Kind::Quit, 0, 0, "quit"},
};

// Fields a command does not use keep their defaults; a button left out therefore means the left
// one.
ScriptCommand parseCommand(const std::vector<std::string>& words)
{
    const CommandSyntax* syntax = nullptr;
    for (const CommandSyntax& s : kSyntax) {
        if (s.name == words[0])
            syntax = &s;
    }
    if (!syntax)
        throw LineError{"unknown command \"" + words[0] + "\""};
    // Must come before the switch, which indexes the words without checking their number.
    expectCount(words, syntax->least, syntax->most, syntax->usage);
    ScriptCommand command;
    command.kind = syntax->kind;
    switch (command.kind) {
    case Kind::Move:
    case Kind::Click:
    case Kind::DoubleClick:
        command.x = parseNumber(words[1], kMaxCoordinate, "X");
        command.y = parseNumber(words[2], kMaxCoordinate, "Y");
        // Four words mean the command, X, Y and a button.
        if (words.size() > 3)
            command.button = parseButton(words[3]);
        break;
    case Kind::Down:
    case Kind::Up:
        if (words.size() > 1)
            command.button = parseButton(words[1]);
        break;
    case Kind::Key:
    case Kind::KeyDown:
    case Kind::KeyUp:
        command.keys = parseChord(words[1]);
        break;
    case Kind::Text:
        command.argument = utf8ToAnsi(words[1]);
        break;
    case Kind::Wait:
        command.ms = static_cast<DWORD>(parseNumber(words[1], kMaxWaitMs, "MS"));
        break;
    case Kind::Snapshot:
    case Kind::Dump:
        // Only a quoted "" can get here empty; Text, in contrast, accepts it.
        if (words[1].empty())
            throw LineError{"the file name is empty"};
        command.argument = words[1];
        break;
    case Kind::Quit:
        break;
    }
    return command;
}

} // namespace

// The first bad line ends the parse with a null script, so no command of a faulty script is ever
// played.
ScriptLoad parseScript(std::string_view source, const std::string& name)
{
    ScriptLoad load;
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        // A last line without a line break runs to the end of the source; start then passes the
        // size and the loop stops.
        if (end == std::string_view::npos)
            end = source.size();
        // Blank and comment lines count too, so reported numbers match the file.
        ++lineNumber;
        try {
            std::vector<std::string> words = splitWords(source.substr(start, end - start));
            if (!words.empty()) {
                commands.push_back(parseCommand(words));
                commands.back().line = lineNumber;
            }
        } catch (const LineError& e) {
            load.errorLine = lineNumber;
            load.error = e.message;
            return load;
        }
        start = end + 1;
    }
    load.script = std::make_unique<Script>(std::move(commands), name);
    return load;
}

ScriptLoad loadScriptFile(const std::string& path)
{
    // Binary mode leaves carriage returns in the text; splitWords treats them as blanks.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptLoad load;
        // errorLine stays 0, since the error belongs to no line.
        load.error = "cannot read the automation script";
        return load;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string outlives the call, and the commands copy what they keep.
    return parseScript(text.str(), path);
}

} // namespace win16::display
