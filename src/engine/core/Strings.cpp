/*
 * Offers small text helpers that work on bytes: splitting, trimming, changing case, parsing
 * numbers, and making arbitrary bytes fit to print. Number parsing goes through one template that
 * trims first, and `Printable` walks its input one UTF-8 character at a time with the classifiers
 * above it.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so "+5" loses it here. "+-5" keeps its plus and is
    // therefore refused, not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12px", an empty text and a number out of range all give
    // nothing.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result)
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    return result;
}

// The well-formed UTF-8 characters of more than one byte, by the range of their first byte: the range of the second
// leaves out overlong forms, surrogates and what lies beyond U+10FFFF, and every further byte is one of 0x80 to 0xbf.
struct Encoding {
    unsigned char firstLow, firstHigh, secondLow, secondHigh;
    std::size_t length;
};
constexpr Encoding Encodings[] = {
    {0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3}, {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3},
    {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4}, {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
};

bool Within(char c, unsigned char low, unsigned char high) {
    // A plain char may be signed, which would make bytes from 0x80 up compare as negative.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= low && byte <= high;
}

// In bytes, of the character that the text starts with; 0 when it starts with no well-formed one.
std::size_t CharacterLength(std::string_view bytes) {
    // Reads the first byte unchecked, so the text must not be empty; the loop in `Printable` sees
    // to that.
    if (Within(bytes[0], 0, 0x7f))
        return 1;
    for (const Encoding& encoding : Encodings) {
        if (!Within(bytes[0], encoding.firstLow, encoding.firstHigh))
            continue;
        // The first-byte ranges don't overlap, so a failure in the matching row is final. The size
        // is tested before the later bytes are read, which makes a character cut off at the end
        // count as malformed.
        if (bytes.size() < encoding.length || !Within(bytes[1], encoding.secondLow, encoding.secondHigh))
            return 0;
        for (std::size_t i = 2; i < encoding.length; ++i)
            if (!Within(bytes[i], 0x80, 0xbf))
                return 0;
        return encoding.length;
    }
    return 0;
}

// Those of ASCII, and those of U+0080 to U+009F, which some terminals obey as well.
bool IsControl(std::string_view character) {
    // Tab and newline count as well, so `Printable` keeps its result on one line.
    return Within(character[0], 0, 0x1f) || character[0] == '\x7f' ||
           (character.size() == 2 && character[0] == '\xc2' && Within(character[1], 0x80, 0x9f));
}

void AppendEscaped(std::string& text, std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Two digits for each byte: a newline becomes \x0a.
        text.append("\\x").append(1, Digits[byte >> 4]).append(1, Digits[byte & 0xf]);
    }
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    while (true) {
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces)
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    // The result is a view into the caller's text and lives no longer than that. For " ab " the
    // first and last positions are 1 and 2, so the length is 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, hence the test. Replaced text isn't searched
    // again: turning "a" into "aa" in "aa" gives "aaaa" and ends.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Printable(std::string_view bytes) {
    std::string printable;
    printable.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        // A malformed start takes one byte, so reading resumes at the very next one and the loop
        // always advances.
        const std::string_view character = bytes.substr(0, std::max<std::size_t>(length, 1));
        if (length == 0 || IsControl(character))
            AppendEscaped(printable, character);
        else
            printable.append(character);
        bytes.remove_prefix(character.size());
    }
    return printable;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

} // namespace engine
