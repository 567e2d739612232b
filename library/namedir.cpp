/*
 * Finds the directory a module was loaded from, always ending in "/". The two system queries start
 * with a small buffer and enlarge it until the result fits, and their results are meant as the
 * arguments of the pure string function, which picks one of them.
 */
#include "namedir.h"

#include "win16.h"

#include <algorithm>

namespace keltaris {
namespace {

constexpr int kFirstBufferSize = 128;
constexpr int kLargestBufferSize = 1 << 20;

} // namespace

std::string moduleDirectory(std::string_view fileName, std::string_view currentDir)
{
    std::string dir;
    if (fileName.find(kDevelopmentEnvironment) != std::string_view::npos) {
        dir = currentDir;
    } else {
        // "C:/APP/MAIN.EXE" is cut to "C:/APP"; the slash itself goes too and is put back below.
        const auto slash = fileName.rfind('/');
        dir = fileName.substr(0, slash == std::string_view::npos ? fileName.size() : slash);
    }
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string moduleFileName(HANDLE module)
{
    // The name fits when it leaves room in the buffer; a full buffer may have cut it.
    std::string name(kFirstBufferSize, '\0');
    for (;;) {
        const int length = GetModuleFileName(module, name.data(), static_cast<int>(name.size()));
        // With 128 bytes, a length of 126 is accepted and 127 retries with 256. At the largest
        // size the result is taken as it is, which ends the loop.
        if (length < static_cast<int>(name.size()) - 1 || name.size() >= kLargestBufferSize) {
            name.resize(static_cast<std::size_t>(std::max(length, 0)));
            return name;
        }
        name.resize(name.size() * 2);
    }
}

std::string currentDirectory()
{
    std::string dir(kFirstBufferSize, '\0');
    for (;;) {
        const int length = GetCurrentDirectory(static_cast<int>(dir.size()), dir.data());
        if (length < static_cast<int>(dir.size())) {
            dir.resize(static_cast<std::size_t>(std::max(length, 0)));
            return dir;
        }
        // A length that does not fit is the size needed, so the next round uses it plus one.
        dir.resize(static_cast<std::size_t>(length) + 1);
    }
}

} // namespace keltaris
