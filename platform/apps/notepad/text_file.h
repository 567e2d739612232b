// The editor's files: 8-bit Windows ANSI text whose lines end in CR LF or in LF.
#pragma once

#include <string>
#include <string_view>

namespace notepad {

// The most text the editor holds: positions must fit the edit's 16-bit selection words.
constexpr int kMaxTextBytes = 65000;

enum class LineEnds { CrLf, Lf };

enum class LoadStatus { Loaded, Missing, Unreadable, TooLarge, NotText };

struct LoadedText {
    LoadStatus status = LoadStatus::Loaded;
    std::string text; // as the file holds it; empty unless loaded
    LineEnds ends = LineEnds::CrLf;
};

LoadedText loadTextFile(const std::string& path);
// Writes the edit's text (lines ending in CR LF) with the given line ends. The file is
// replaced only once the whole text is written, so a failure leaves the old file as it was.
bool saveTextFile(const std::string& path, std::string_view editText, LineEnds ends);

} // namespace notepad
