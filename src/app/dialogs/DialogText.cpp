#include "app/dialogs/DialogText.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace Tessel::DialogText {

namespace {

// Of UTF-8: a byte that goes on with a character rather than beginning one.
bool GoesOn(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharactersIn(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return !GoesOn(byte); });
}

// Where the character after the first `count` begins, or the end of the text.
std::size_t AfterCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) {
        ++at;
        while (at < text.size() && GoesOn(text[at]))
            ++at;
    }
    return at;
}

// Of a word that goes on past `from`: up to its next '/', with it, or up to its end.
std::string_view PartFrom(std::string_view text, std::size_t from) {
    const std::size_t end = text.find_first_of("/ ", from);
    if (end == std::string_view::npos)
        return text.substr(from);
    return text.substr(from, end - from + (text[end] == '/' ? 1 : 0));
}

// Where a word longer than a line ends its first line: after the last '/' within the line, so that a path reads as
// one, but only where what follows up to the next '/' fits a line, as a break there would save none of it from being
// cut; otherwise at the line's length.
std::size_t WordBreak(std::string_view text, std::size_t lineEnd) {
    const std::size_t slash = text.substr(0, lineEnd).rfind('/');
    if (slash != std::string_view::npos && CharactersIn(PartFrom(text, slash + 1)) <= LineLength)
        return slash + 1;
    return lineEnd;
}

// The text in lines of at most `LineLength` characters: broken at the last space that the line can take, or, where
// its first word is longer than a line, inside that word.
std::string Broken(std::string_view text) {
    std::string lines;
    while (CharactersIn(text) > LineLength) {
        const std::size_t lineEnd = AfterCharacters(text, LineLength);
        const std::size_t space = text.rfind(' ', lineEnd);
        const bool atSpace = space != std::string_view::npos && space > 0;
        const std::size_t end = atSpace ? space : WordBreak(text, lineEnd);
        lines.append(text.substr(0, end)).append("\n");
        text.remove_prefix(atSpace ? end + 1 : end);
    }
    return lines.append(text);
}

} // namespace

std::string AsSentences(const std::string& text) {
    std::istringstream lines(text);
    std::string shown;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        if (line.front() >= 'a' && line.front() <= 'z')
            line.front() = static_cast<char>(line.front() - 'a' + 'A');
        if (line.back() != '.')
            line += '.';
        shown += (shown.empty() ? "" : "\n\n") + Broken(line);
    }
    return shown;
}

} // namespace Tessel::DialogText
