#pragma once

#include "board/model/level/EliminateEnums.h"

#include <string>
#include <string_view>
#include <vector>

// The vocabulary that all readers and writers of the level text share. Every reader raises `LevelFormatError` for
// what it cannot read.
namespace EliminateModule::LevelText {

char Separator(int depth);

// Keeps empty pieces: an empty text is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

int ReadInt(std::string_view text);
float ReadFloat(std::string_view text);
EliminateItemType ReadKind(std::string_view text);
EliminateGridDirection ReadDirection(std::string_view text);
std::vector<int> ReadLetters(std::string_view text);
// Gives the text back if it has at least `length` characters.
std::string_view FixedWidth(std::string_view text, std::size_t length, std::string_view what);

char Letter(int number);
std::string Letters(const std::vector<int>& numbers);
std::string FloatText(float value);
constexpr char Flag(bool value) {
    return value ? '1' : '0';
}
template <class Number>
std::string Decimal(Number number) {
    return std::to_string(static_cast<int>(number));
}

// An empty text is an empty list.
template <class Read>
auto ReadList(std::string_view text, char separator, Read read) {
    std::vector<decltype(read(text))> values;
    if (!text.empty())
        for (const auto piece : Split(text, separator))
            values.push_back(read(piece));
    return values;
}

template <class Range, class Write>
std::string Join(Range&& values, char separator, Write write) {
    std::string text;
    bool isFirst = true;
    for (const auto& value : values) {
        if (!isFirst)
            text += separator;
        text += write(value);
        isFirst = false;
    }
    return text;
}

// The fields of one record at one depth.
class Reader {
public:
    Reader(std::string_view text, int depth, std::string_view record);

    bool Has(std::size_t field) const { return field < fields.size(); }
    std::string_view operator[](std::size_t field) const;
    // Several optional fields count as empty when they hold a single character.
    std::string_view Substantial(std::size_t field) const;

    int Int(std::size_t field) const { return ReadInt((*this)[field]); }
    std::vector<int> Ints(std::size_t field) const;
    std::vector<EliminateItemType> Kinds(std::size_t field) const;

    // Reads a list of nested records with their `To...Data`.
    template <class Read>
    auto Records(std::string_view list, Read read) const {
        return ReadList(list, Separator(depth + 1), [&](std::string_view piece) { return read(piece, depth + 2); });
    }

private:
    int depth;
    std::string_view record;
    std::vector<std::string_view> fields;
};

// Builds the text of one record, field by field.
class Writer {
public:
    explicit Writer(int depth) : depth(depth) {}

    Writer& Add(std::string_view field);
    template <class Number>
    Writer& Int(Number number) {
        return Add(Decimal(number));
    }
    template <class Number>
    Writer& Ints(const std::vector<Number>& numbers) {
        return Add(Join(numbers, Separator(depth + 1), Decimal<Number>));
    }

    // Writes a list of nested records with their `To...String`; one that gives no text is empty and left out.
    template <class Range, class Write>
    Writer& Records(const Range& records, Write write) {
        std::string list;
        for (const auto& record : records) {
            const std::string piece = write(record, depth + 2);
            if (!piece.empty() && !list.empty())
                list += Separator(depth + 1);
            list += piece;
        }
        return Add(list);
    }

    const std::string& Text() const { return text; }

private:
    int depth;
    bool isEmpty = true;
    std::string text;
};

} // namespace EliminateModule::LevelText
