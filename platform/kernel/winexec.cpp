// WinExec: starts a system program registered with the layer by name. It never goes through a
// shell and runs nothing else, so a command line cannot start an arbitrary host program.
#include "kernel/modules.h"
#include "user/task.h"
#include "win16/kernel.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string name;
    Win16ProgramMain main;
};

// Created on first use, so registrations made during static initialisation find it ready.
std::vector<Program>& programs()
{
    static std::vector<Program> list;
    return list;
}

bool sameNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The unsigned char parameters keep std::tolower within its valid range.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// "notepad.exe" and "NOTEPAD" both name the program Notepad.
std::string programName(std::string word)
{
    auto slash = word.find_last_of("/\\");
    if (slash != std::string::npos)
        word.erase(0, slash + 1);
    // The length test leaves a bare ".exe" as it is, so the name never becomes empty here.
    if (word.size() > 4 && sameNoCase(word.substr(word.size() - 4), ".exe"))
        word.resize(word.size() - 4);
    return word;
}

// By the WinExec convention, results below 32 report an error.
constexpr UINT kFileNotFound = 2;

} // namespace

extern "C" {

BOOL Win16RegisterProgram(LPCSTR lpszName, Win16ProgramMain lpfnMain)
{
    if (!lpszName || !*lpszName || !lpfnMain)
        return FALSE;
    // Registering a name again, in whatever case, replaces its main function and adds no second
    // entry.
    for (auto& p : programs()) {
        if (sameNoCase(p.name, lpszName)) {
            p.main = lpfnMain;
            return TRUE;
        }
    }
    programs().push_back(Program{lpszName, lpfnMain});
    return TRUE;
}

UINT WinExec(LPCSTR lpCmdLine, UINT nCmdShow)
{
    if (!lpCmdLine)
        return kFileNotFound;
    const std::string line(lpCmdLine);
    const auto start = line.find_first_not_of(' ');
    if (start == std::string::npos)
        return kFileNotFound;
    // The first blank after the name separates it from the arguments: " notepad a.txt" has start 1
    // and blank 8, giving "notepad" and "a.txt". Further blanks stay in the arguments.
    const auto blank = line.find(' ', start);
    const std::string name = programName(line.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    const std::string arguments = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    auto it = std::find_if(programs().begin(), programs().end(), [&](const Program& p) { return sameNoCase(p.name, name); });
    if (it == programs().end())
        return kFileNotFound;
    // The module and task are created only once the name is known to be registered.
    HINSTANCE instance = win16::kernel::createProgramModule(name);
    win16::user::Task* task = win16::user::createTask(instance);
    {
        win16::user::TaskScope scope(task);
        // This is a direct call, so WinExec returns after the program's main function does. The
        // inner block ends the task scope before that return.
        it->main(instance, arguments.c_str(), static_cast<int>(nCmdShow));
    }
    return instance;
}

} // extern "C"
