// Reading and writing the editor's files, with the checks that keep the edit's text and the
// file the same: no NUL bytes, and no more than the edit can address.
#include "apps/notepad/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace notepad {
namespace {

namespace fs = std::filesystem;

// The text's size once every lone LF has become CR LF, as the edit holds it.
std::size_t editSize(const std::string& text)
{
    std::size_t size = text.size();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            ++size;
    return size;
}

LineEnds lineEndsOf(const std::string& text)
{
    return text.find('\n') != std::string::npos && text.find("\r\n") == std::string::npos ? LineEnds::Lf
                                                                                           : LineEnds::CrLf;
}

std::string withLineEnds(std::string_view editText, LineEnds ends)
{
    std::string out;
    out.reserve(editText.size());
    for (std::size_t i = 0; i < editText.size(); ++i) {
        const bool crlf = editText[i] == '\r' && i + 1 < editText.size() && editText[i + 1] == '\n';
        if (!(crlf && ends == LineEnds::Lf))
            out += editText[i];
    }
    return out;
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file's own permissions, or those a new file gets under the umask.
mode_t modeFor(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a path names, a symbolic link followed to it, so that saving keeps the link.
std::string fileBehind(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path resolved = fs::canonical(path, ec);
    return ec ? path : resolved.string();
}

} // namespace

LoadedText loadTextFile(const std::string& path)
{
    LoadedText result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        result.status = LoadStatus::Missing;
        return result;
    }
    if (ec || status.type() != fs::file_type::regular) {
        result.status = LoadStatus::Unreadable;
        return result;
    }
    const auto size = fs::file_size(path, ec);
    if (!ec && size > static_cast<std::uintmax_t>(kMaxTextBytes)) {
        result.status = LoadStatus::TooLarge;
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        result.status = LoadStatus::Unreadable;
    } else if (text.find('\0') != std::string::npos) {
        result.status = LoadStatus::NotText;
    } else if (editSize(text) > static_cast<std::size_t>(kMaxTextBytes)) {
        result.status = LoadStatus::TooLarge;
    } else {
        result.ends = lineEndsOf(text);
        result.text = std::move(text);
    }
    return result;
}

bool saveTextFile(const std::string& path, std::string_view editText, LineEnds ends)
{
    const std::string data = withLineEnds(editText, ends);
    const std::string target = fileBehind(path);
    // A fresh name beside the file, made exclusively, so that no other file is ever replaced.
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = fchmod(fd, modeFor(target)) == 0 && writeAll(fd, data);
    const bool closed = close(fd) == 0;
    std::error_code ec;
    if (written && closed) {
        fs::rename(temporary, target, ec);
        if (!ec)
            return true;
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

} // namespace notepad
