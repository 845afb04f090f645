/*
 * Turns pieces of level text into numbers, enums and lists, and back. A record is split at the
 * separator of its depth, a list inside it at the next one, and a record nested in such a list at
 * the one after that. Reader works on views into the caller's text, so that text must outlive the
 * Reader. Writer uses the same depths, so what it builds splits again at the same places.
 */
#include "board/model/level/LevelText.h"

#include "board/model/level/EliminateConst.h"
#include "board/model/level/LetterCode.h"
#include "board/model/level/LevelFormatError.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace EliminateModule::LevelText {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    constexpr std::size_t longestQuote = 24;
    throw LevelFormatError('"' + std::string(text.substr(0, longestQuote)) + "\" is not " + std::string(expected));
}

template <class Number>
Number ReadNumber(std::string_view text, std::string_view expected) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that it can't use, so "12x" reads as 12 and only
    // the test of `end` refuses it. Empty text and numbers out of range come back as an error.
    if (error != std::errc{} || end != text.data() + text.size())
        Refuse(text, expected);
    return value;
}

} // namespace

char Separator(int depth) {
    if (depth < 0 || depth >= std::ssize(EliminateConst::SplitSymbol))
        throw LevelFormatError("records are nested too deeply");
    return EliminateConst::SplitSymbol[depth];
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "1,,2" split at ',' gives "1", "" and "2"; a separator at the end gives a last empty piece.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

int ReadInt(std::string_view text) {
    return ReadNumber<int>(text, "a whole number");
}

float ReadFloat(std::string_view text) {
    // Levels are written with a point; some were saved on devices that use a comma.
    std::string withPoint(text);
    std::ranges::replace(withPoint, ',', '.');
    const auto value = ReadNumber<float>(withPoint, "a number");
    // `from_chars` also reads "inf" and "nan" as numbers.
    if (!std::isfinite(value))
        Refuse(text, "a number");
    return value;
}

EliminateItemType ReadKind(std::string_view text) {
    const int number = ReadInt(text);
    if (number < 0 || number >= ITEM_TYPE_COUNT)
        Refuse(text, "an item kind");
    return static_cast<EliminateItemType>(number);
}

EliminateGridDirection ReadDirection(std::string_view text) {
    const int number = ReadInt(text);
    // `None` itself is let through; a caller that needs a real side must test for it.
    if (number < 0 || number > Index(EliminateGridDirection::None))
        Refuse(text, "a direction");
    return static_cast<EliminateGridDirection>(number);
}

std::vector<int> ReadLetters(std::string_view text) {
    std::vector<int> numbers(text.size());
    std::ranges::transform(text, numbers.begin(), EliminateUtility::WordToNumber);
    return numbers;
}

std::string_view FixedWidth(std::string_view text, std::size_t length, std::string_view what) {
    if (text.size() < length)
        Refuse(text, what);
    return text;
}

char Letter(int number) {
    constexpr int letterCount = 52;
    // `NumberToWord` has no check of its own: 51 gives 'Z', but 52 would give the character after
    // it.
    if (number < 0 || number >= letterCount)
        Refuse(std::to_string(number), "a number that a letter can stand for");
    return EliminateUtility::NumberToWord(number);
}

std::string Letters(const std::vector<int>& numbers) {
    std::string text(numbers.size(), ' ');
    std::ranges::transform(numbers, text.begin(), Letter);
    return text;
}

std::string FloatText(float value) {
    // Fixed notation, because an exponent's '+' is a separator.
    char buffer[64];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed).ptr};
}

Reader::Reader(std::string_view text, int depth, std::string_view record)
    : depth(depth), record(record), fields(Split(text, Separator(depth))) {}

std::string_view Reader::operator[](std::size_t field) const {
    if (!Has(field))
        throw LevelFormatError(std::string(record) + " record ends before field " + std::to_string(field));
    return fields[field];
}

// The field must still be there: one that is missing raises an error, and only a short one counts
// as empty.
std::string_view Reader::Substantial(std::size_t field) const {
    const auto text = (*this)[field];
    return text.size() > 1 ? text : std::string_view{};
}

std::vector<int> Reader::Ints(std::size_t field) const {
    return ReadList((*this)[field], Separator(depth + 1), ReadInt);
}

std::vector<EliminateItemType> Reader::Kinds(std::size_t field) const {
    return ReadList((*this)[field], Separator(depth + 1), ReadKind);
}

Writer& Writer::Add(std::string_view field) {
    // `isEmpty` tells whether a field was added, not whether there is text: an empty first field
    // still gets a separator after it, which keeps the later fields in their places.
    if (!isEmpty)
        text += Separator(depth);
    text += field;
    isEmpty = false;
    return *this;
}

} // namespace EliminateModule::LevelText
