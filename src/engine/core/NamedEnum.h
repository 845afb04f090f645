#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Declares an `enum class` whose names are known at run time, for asset names, logs and content files. Use it at
// namespace scope; a value, where given, is a plain number: `NAMED_ENUM(Side, Unknown = -1, Left, Right);`
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

// The names and values of one `NAMED_ENUM`, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Entry> Entries() const { return entries; }
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

// Empty for a value that has no name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

} // namespace engine
