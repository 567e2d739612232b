// Reading and writing the editor's files, with the checks that keep the edit's text and the
// file the same: no NUL bytes, and no more than the edit can address.
#include "apps/notepad/text_file.h"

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
    const fs::path target(path);
    fs::path temporary = target;
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

} // namespace notepad
