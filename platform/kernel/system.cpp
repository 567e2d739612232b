// Version and current directory.
#include "kernel/settings.h"
#include "win16/kernel.h"

#include <unistd.h>

#include <cstring>
#include <string>

extern "C" {

DWORD GetVersion()
{
    // Low word: the Windows version; high word: the DOS version beneath it (5.0).
    return static_cast<DWORD>(MAKELONG(win16::settings().version, 0x0500));
}

int GetCurrentDirectory(int nBufferLength, LPSTR lpBuffer)
{
    std::string dir(256, '\0');
    while (::getcwd(dir.data(), dir.size()) == nullptr) {
        if (errno != ERANGE)
            return 0;
        dir.resize(dir.size() * 2);
    }
    dir.resize(std::strlen(dir.c_str()));
    const int needed = static_cast<int>(dir.size());
    if (!lpBuffer || nBufferLength <= needed)
        return needed + 1;
    std::memcpy(lpBuffer, dir.c_str(), dir.size() + 1);
    return needed;
}

BOOL SetCurrentDirectory(LPCSTR lpPathName)
{
    return lpPathName && ::chdir(lpPathName) == 0 ? TRUE : FALSE;
}

} // extern "C"
