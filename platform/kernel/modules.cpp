// Modules of the layer's programs: the program itself, its libraries (announced by
// Win16RegisterLibrary from their static initialisers) and system programs started by WinExec.
#include "kernel/modules.h"

#include "kernel/exports.h"
#include "kernel/handles.h"
#include "win16/kernel.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace win16::kernel {
namespace {

// The handle table is given the address of this object, so the lists hold it through unique_ptr:
// growing a vector moves the pointers but leaves each Module where it is.
struct Module {
    HMODULE handle = 0;
    std::string name; // upper case, without extension
    std::string path;
    const void* base = nullptr; // load address of the object holding its code (libraries)
    bool library = false;
    Win16LibMain init = nullptr;
    Win16Wep wep = nullptr;
    // For a library, 1 from the start of its init routine until it is stopped, and 0 before that
    // or after a failed start.
    int usage = 0;
};

// Libraries outlive a shut-down of the layer: they stay loaded in the process and are started
// again by the next start-up. Program modules live from start-up to shut-down.
std::vector<std::unique_ptr<Module>>& libraries()
{
    // Built on first use, so a library that registers from a static initialiser finds the list
    // ready whatever the order of initialisation.
    static std::vector<std::unique_ptr<Module>> list;
    return list;
}

std::vector<std::unique_ptr<Module>>& programs()
{
    static std::vector<std::unique_ptr<Module>> list;
    return list;
}

bool started = false;
HINSTANCE program = 0;

Module* moduleOf(HANDLE h)
{
    return handleObject<Module>(h, HandleKind::Module);
}

std::string upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// "KELTARIS", "keltaris.dll" and "/usr/lib/libkeltaris.so" all name the module KELTARIS.
std::string moduleName(std::string_view text)
{
    auto slash = text.find_last_of('/');
    if (slash != std::string_view::npos)
        text.remove_prefix(slash + 1);
    // The first dot after the last slash ends the name, so "bin/a.b.dll" gives "A".
    auto dot = text.find('.');
    if (dot != std::string_view::npos)
        text = text.substr(0, dot);
    return upper(std::string(text));
}

// Falls back to the path as given when it can't be resolved, and to an empty string for null.
std::string realPath(const char* path)
{
    char buffer[PATH_MAX];
    if (path && ::realpath(path, buffer))
        return buffer;
    return path ? path : "";
}

// The list takes ownership; the returned pointer stays valid until the entry is removed.
Module* addModule(std::vector<std::unique_ptr<Module>>& list, std::unique_ptr<Module> m)
{
    m->handle = handleAlloc(HandleKind::Module, m.get());
    list.push_back(std::move(m));
    return list.back().get();
}

bool startLibrary(Module& lib)
{
    // Set before the init routine runs, so that a GetModuleUsage call from inside it already sees
    // 1.
    lib.usage = 1;
    char commandLine[] = "";
    // An init result of 0 means failure, while a library without an init routine counts as
    // started.
    if (lib.init && lib.init(lib.handle, 0, 0, commandLine) == 0) {
        std::fprintf(stderr, "The library %s could not be started.\n", lib.name.c_str());
        lib.usage = 0;
        return false;
    }
    return true;
}

} // namespace

HINSTANCE programInstance()
{
    return program;
}

HINSTANCE createProgramModule(const std::string& name)
{
    auto m = std::make_unique<Module>();
    m->name = moduleName(name);
    // Looking up this function's own address yields the file that contains the layer's code.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&createProgramModule), &info) && info.dli_fname)
        m->path = realPath(info.dli_fname);
    m->usage = 1;
    return addModule(programs(), std::move(m))->handle;
}

void createProgram(const char* argv0)
{
    auto m = std::make_unique<Module>();
    // The path must be set before the name, which is taken from it when argv0 is null or empty.
    m->path = realPath("/proc/self/exe");
    m->name = moduleName(argv0 && *argv0 ? argv0 : m->path);
    m->usage = 1;
    program = addModule(programs(), std::move(m))->handle;
}

bool startLibraries()
{
    started = true;
    for (auto& lib : libraries()) {
        // The first failure ends the loop. Libraries not yet reached keep a usage of 0, so
        // stopLibraries doesn't run their exit routines.
        if (!startLibrary(*lib))
            return false;
    }
    return true;
}

void stopLibraries()
{
    auto& libs = libraries();
    for (auto it = libs.rbegin(); it != libs.rend(); ++it) {
        Module& lib = **it;
        if (lib.usage == 0)
            continue;
        lib.usage = 0;
        if (lib.wep)
            lib.wep(WEP_FREE_DLL);
    }
    started = false;
}

void dropPrograms()
{
    // The handles go first, because the table refers to the objects that clear() destroys. Library
    // handles are left alone and stay valid for the next start-up.
    for (auto& m : programs())
        handleFree(m->handle);
    programs().clear();
    program = 0;
}

} // namespace win16::kernel

using win16::kernel::Module;
using win16::kernel::moduleOf;

extern "C" {

HMODULE Win16RegisterLibrary(LPCSTR lpszModuleName, const void* addressInside, Win16LibMain lpfnInit,
                             Win16Wep lpfnWep)
{
    auto m = std::make_unique<Module>();
    m->name = win16::kernel::moduleName(lpszModuleName ? lpszModuleName : "");
    m->library = true;
    m->init = lpfnInit;
    m->wep = lpfnWep;
    Dl_info info{};
    // The base address found here later tells GetProcAddress which object to search. With no
    // address, path stays empty and base null.
    if (addressInside && dladdr(addressInside, &info)) {
        m->path = win16::kernel::realPath(info.dli_fname);
        m->base = info.dli_fbase;
    }
    Module* lib = win16::kernel::addModule(win16::kernel::libraries(), std::move(m));
    // Before start-up the library is only recorded. When a start fails here, the caller gets 0 but
    // the record stays in the list.
    if (win16::kernel::started && !win16::kernel::startLibrary(*lib))
        return 0;
    return lib->handle;
}

int GetModuleFileName(HINSTANCE hModule, LPSTR lpFilename, int nSize)
{
    Module* m = moduleOf(hModule ? hModule : win16::kernel::program);
    if (!m || !lpFilename || nSize <= 0)
        return 0;
    // One byte is kept for the terminator, which the result doesn't count: a 10-character path
    // with nSize 5 copies 4 characters and returns 4.
    const int n = std::min<int>(static_cast<int>(m->path.size()), nSize - 1);
    std::memcpy(lpFilename, m->path.data(), static_cast<std::size_t>(n));
    lpFilename[n] = '\0';
    return n;
}

int GetModuleUsage(HINSTANCE hModule)
{
    Module* m = moduleOf(hModule);
    return m ? m->usage : 0;
}

HMODULE GetModuleHandle(LPCSTR lpModuleName)
{
    if (!lpModuleName)
        return win16::kernel::program;
    const std::string name = win16::kernel::moduleName(lpModuleName);
    // Libraries are searched first, so a library wins over a program module of the same name.
    for (auto* list : {&win16::kernel::libraries(), &win16::kernel::programs()}) {
        for (auto& m : *list) {
            if (m->name == name)
                return m->handle;
        }
    }
    return 0;
}

FARPROC GetProcAddress(HINSTANCE hModule, LPCSTR lpProcName)
{
    Module* m = moduleOf(hModule);
    // By Windows convention a name value up to 0xFFFF is an ordinal and not a pointer, so it is
    // turned away before anything reads it as text.
    if (!m || !lpProcName || reinterpret_cast<std::uintptr_t>(lpProcName) <= 0xFFFF)
        return nullptr;
    void* address = win16::kernel::findExport(m->library ? m->base : nullptr, lpProcName);
    return reinterpret_cast<FARPROC>(address);
}

} // extern "C"
