/*
 * Stores an edit's text as one string along with the start offset of each line, so that line
 * lookups need no scan of the text. In multi-line mode line breaks are held as "\r\n", and the
 * index relies on that: setText normalizes for itself, while replace expects text already passed
 * through normalize. A single-line buffer keeps its text as given and has one line. Movement and
 * word functions build on clamp, which keeps positions out of the middle of a line break.
 */
#include "user/controls/edit_buffer.h"

#include <algorithm>
#include <cctype>

namespace win16::user::controls {

EditBuffer::EditBuffer(bool multiline) : isMultiline(multiline) {}

std::string EditBuffer::normalize(std::string_view text) const
{
    if (!isMultiline)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // A "\r\n" pair counts as one break, so normalizing twice changes nothing; "a\nb\rc"
            // becomes "a\r\nb\r\nc".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void EditBuffer::setText(std::string_view text)
{
    buffer = normalize(text);
    reindex();
}

void EditBuffer::replace(int start, int end, std::string_view text)
{
    // Clamping has to happen while text and index still agree, and it keeps the edit from
    // splitting a "\r\n" pair.
    start = clamp(start);
    end = clamp(end);
    if (start > end)
        std::swap(start, end);
    buffer.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), text);
    longest = -1;
    if (!isMultiline)
        return;
    // The lines that began inside [start, end) are gone; those after it move by the change in
    // length; the line ends of the new text add their own.
    auto first = starts.begin() + lineOf(start) + 1;
    // The index still describes the old text here. In "ab\r\ncd\r\nef" the starts are 0, 4 and 8;
    // replacing 1 to 5 with "x" gives a delta of -3, moves 8 to 5 and erases 4, leaving 0 and 5.
    auto after = starts.begin() + lineOf(end) + 1;
    int delta = static_cast<int>(text.size()) - (end - start);
    for (auto it = after; it != starts.end(); ++it)
        *it += delta;
    std::vector<int> added;
    for (std::size_t i = text.find("\r\n"); i != std::string_view::npos; i = text.find("\r\n", i + 2))
        added.push_back(start + static_cast<int>(i) + 2);
    // Erasing invalidates the old iterators, so the insertion uses the one returned, which keeps
    // the starts in ascending order.
    first = starts.erase(first, after);
    starts.insert(first, added.begin(), added.end());
}

void EditBuffer::reindex()
{
    // The first line always starts at 0, so even empty text has one line.
    starts.assign(1, 0);
    longest = -1;
    if (!isMultiline)
        return;
    for (std::size_t i = buffer.find("\r\n"); i != std::string::npos; i = buffer.find("\r\n", i + 2))
        starts.push_back(static_cast<int>(i + 2));
}

int EditBuffer::lineStart(int line) const
{
    return starts[static_cast<std::size_t>(std::clamp(line, 0, lineCount() - 1))];
}

int EditBuffer::lineLength(int line) const
{
    line = std::clamp(line, 0, lineCount() - 1);
    // The 2 takes off the "\r\n" before the next line; the last line has none and ends with the
    // text.
    int end = line + 1 < lineCount() ? starts[static_cast<std::size_t>(line + 1)] - 2 : size();
    return end - lineStart(line);
}

std::string_view EditBuffer::line(int line) const
{
    return std::string_view(buffer).substr(static_cast<std::size_t>(lineStart(line)),
                                           static_cast<std::size_t>(lineLength(line)));
}

int EditBuffer::lineOf(int position) const
{
    auto it = std::upper_bound(starts.begin(), starts.end(), position);
    return std::max(0, static_cast<int>(it - starts.begin()) - 1);
}

int EditBuffer::longestLine() const
{
    // The length is worked out once, in characters, and kept until a text change sets it back to
    // -1.
    if (longest >= 0)
        return longest;
    longest = 0;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        longest = std::max(longest, starts[i + 1] - 2 - starts[i]);
    longest = std::max(longest, size() - starts.back());
    return longest;
}

int EditBuffer::clamp(int position) const
{
    position = std::clamp(position, 0, size());
    int line = lineOf(position);
    // In "ab\r\ncd" position 3 lies between "\r" and "\n" and is pulled back to 2, the end of the
    // first line.
    return std::min(position, lineStart(line) + lineLength(line));
}

int EditBuffer::previous(int position) const
{
    position = clamp(position);
    if (position == 0)
        return 0;
    int line = lineOf(position);
    // From a line's start the step goes over both break characters to the end of the line above.
    return position == lineStart(line) ? lineStart(line - 1) + lineLength(line - 1) : position - 1;
}

int EditBuffer::next(int position) const
{
    position = clamp(position);
    int line = lineOf(position);
    if (position < lineStart(line) + lineLength(line))
        return position + 1;
    return line + 1 < lineCount() ? lineStart(line + 1) : position;
}

bool EditBuffer::isWordChar(int position) const
{
    if (position < 0 || position >= size())
        return false;
    // The unsigned cast is needed because isalnum is undefined for negative values, which a signed
    // char above 0x7F would give.
    auto c = static_cast<unsigned char>(buffer[static_cast<std::size_t>(position)]);
    return std::isalnum(c) || c >= 0xC0 || c == '_';
}

int EditBuffer::wordLeft(int position) const
{
    position = clamp(position);
    if (position == 0)
        return 0;
    int p = previous(position);
    // The comparison with p - 1 fails at a line's start, so skipping blanks does not run into the
    // line above. In "foo  bar" position 5 leads to 0.
    while (p > 0 && !isWordChar(p) && previous(p) == p - 1)
        --p;
    while (p > 0 && isWordChar(p - 1))
        --p;
    return p;
}

int EditBuffer::wordRight(int position) const
{
    position = clamp(position);
    int p = position;
    while (p < size() && isWordChar(p))
        ++p;
    // Skipping stops at a line end, where next jumps by two. In "foo  bar" position 0 leads to 5.
    while (p < size() && !isWordChar(p) && next(p) == p + 1)
        ++p;
    // If nothing was skipped, as at a line end, a single step is taken so that the caret still
    // gets to the next line.
    return p == position ? next(position) : clamp(p);
}

std::pair<int, int> EditBuffer::wordAt(int position) const
{
    position = clamp(position);
    int first = position;
    int second = position;
    while (first > 0 && isWordChar(first - 1))
        --first;
    while (second < size() && isWordChar(second))
        ++second;
    // Both ends are equal when no word character touches the position.
    return {first, second};
}

} // namespace win16::user::controls
