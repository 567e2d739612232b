// The text of an edit control: one string whose lines end in CR LF (multi-line edits), with
// an index of line starts. Positions are byte offsets; a position never splits a CR LF pair.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win16::user::controls {

class EditBuffer {
public:
    explicit EditBuffer(bool multiline = false);

    const std::string& text() const { return buffer; }
    int size() const { return static_cast<int>(buffer.size()); }
    bool multiline() const { return isMultiline; }

    // Multi-line text turns every line end (CR LF, CR or LF) into CR LF; a single line
    // keeps the text as it is.
    std::string normalize(std::string_view text) const;
    void setText(std::string_view text);
    // Replaces [start, end) by already normalised text. Only the line starts from the changed
    // line on are touched, so that typing in a long text does not index it anew.
    void replace(int start, int end, std::string_view text);

    int lineCount() const { return static_cast<int>(starts.size()); }
    int lineStart(int line) const;
    // Length of a line without its line end.
    int lineLength(int line) const;
    std::string_view line(int line) const;
    int lineOf(int position) const;
    int longestLine() const;

    // The position made valid: inside the text, not between CR and LF.
    int clamp(int position) const;
    // One character back or forward; a line end counts as one.
    int previous(int position) const;
    int next(int position) const;
    // Ctrl+Left and Ctrl+Right: the start of the previous or next word.
    int wordLeft(int position) const;
    int wordRight(int position) const;
    // The word around a position: [first, second).
    std::pair<int, int> wordAt(int position) const;

private:
    void reindex();
    bool isWordChar(int position) const;

    bool isMultiline;
    std::string buffer;
    std::vector<int> starts{0};
    mutable int longest = -1; // the longest line's length, -1 until asked after a change
};

} // namespace win16::user::controls
