#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

#include <array>
#include <map>
#include <optional>

// Strict reading of JSON into C++ values. A record lists its fields once:
//
//     void Describe(engine::Fields& f) { f("id", id); f("rewards", rewards); }
//
// A field that the file leaves out keeps its value, and a field that the record doesn't list is an error. Readable are
// numbers, texts, `Vec2`, `Color`, `Json`, enums (by number; named ones also by name), records, types with a static
// `FromJson(const Source&)`, and vectors, arrays, optionals and maps of those. In a template, so is a `Handle`.
namespace engine {

class Object;
class Source;

// A parsed file.
struct Document {
    std::string file;
    Json json;

    // Throws an error that names the file.
    static Document Parse(std::string file, std::string_view text);
    // Valid as long as the document is.
    Source Root() const;
};

// A value in a document. It knows where it stands, so that errors can name the file and the place.
class Source {
public:
    Source(const Document& document, const Json& value, Object* holder = nullptr)
        : document(&document), value(&value), holder(holder) {}

    const Json& Value() const { return *value; }
    const std::string& File() const { return document->file; }
    // In a template, the object whose component is being read.
    Object* Holder() const { return holder; }

    bool Has(std::string_view key) const { return value->Find(key) != nullptr; }
    // These fail when the value is not an object with that member, not an array, or not an object.
    Source operator[](std::string_view key) const;
    std::vector<Source> Items() const;
    std::vector<std::pair<std::string_view, Source>> Members() const;
    // Another value of the same document.
    Source At(const Json& other) const { return {*document, other, holder}; }
    Source HeldBy(Object& object) const { return {*document, *value, &object}; }

    template <class T>
    void ReadInto(T& target) const;
    template <class T>
    T As() const {
        T target{};
        ReadInto(target);
        return target;
    }

    // Throws "file: place: problem".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Document* document;
    const Json* value;
    Object* holder;
};

// Hands the members of one JSON object to a `Describe` function.
class Fields {
public:
    explicit Fields(const Source& source);

    template <class T>
    void operator()(std::string_view name, T& target) {
        if (const auto field = Take(name))
            field->ReadInto(target);
    }
    template <class T>
    void Required(std::string_view name, T& target) {
        if (!source.Has(name))
            FailMissing(name);
        (*this)(name, target);
    }
    // For a field that is read by hand.
    std::optional<Source> Take(std::string_view name);
    const Source& Whole() const { return source; }

    // Fails on the first member that nobody took.
    void RejectUnknown() const;

private:
    [[noreturn]] void FailMissing(std::string_view name) const;

    Source source;
    std::vector<bool> taken;
};

namespace detail {

void Read(const Source& source, bool& target);
void Read(const Source& source, int& target);
void Read(const Source& source, std::int64_t& target);
void Read(const Source& source, float& target);
void Read(const Source& source, double& target);
void Read(const Source& source, std::string& target);
// [x, y], or one number for both.
void Read(const Source& source, Vec2& target);
void Read(const Source& source, Color& target);
void Read(const Source& source, Json& target);
int ReadEnum(const Source& source, const EnumTable& table);

// Follows a reference in a template, and gives the object itself or its first component that `fits`.
Tracked& ReadReference(const Source& source, bool (*fits)(Tracked&), const std::type_info& type);

template <class T>
void Read(const Source& source, Handle<T>& target) {
    target = nullptr;
    if (source.Value().IsNull())
        return;
    Tracked& found = ReadReference(source, [](Tracked& t) { return dynamic_cast<T*>(&t) != nullptr; }, typeid(T));
    target = {dynamic_cast<T*>(&found), found.Life()};
}

template <class T>
void Read(const Source& source, std::vector<T>& target) {
    target.clear();
    for (const Source& item : source.Items())
        target.push_back(item.As<T>());
}

template <class T, std::size_t N>
void Read(const Source& source, std::array<T, N>& target) {
    const auto items = source.Items();
    if (items.size() != N)
        source.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i)
        items[i].ReadInto(target[i]);
}

template <class T>
void Read(const Source& source, std::optional<T>& target) {
    target = source.Value().IsNull() ? std::nullopt : std::optional<T>(source.As<T>());
}

// The keys are texts or named enums.
template <class Key, class T, class Less>
void Read(const Source& source, std::map<Key, T, Less>& target) {
    target.clear();
    for (const auto& [name, member] : source.Members()) {
        if constexpr (NamedEnum<Key>) {
            const auto key = ParseEnum<Key>(name);
            if (!key)
                member.Fail("unknown name");
            member.ReadInto(target[*key]);
        } else {
            member.ReadInto(target[Key(name)]);
        }
    }
}

} // namespace detail

template <class T>
void Source::ReadInto(T& target) const {
    if constexpr (requires { T::FromJson(*this); }) {
        target = T::FromJson(*this);
    } else if constexpr (requires(Fields& fields) { target.Describe(fields); }) {
        Fields fields(*this);
        target.Describe(fields);
        fields.RejectUnknown();
    } else if constexpr (NamedEnum<T>) {
        target = static_cast<T>(detail::ReadEnum(*this, EnumTable::Of<T>()));
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(As<int>());
    } else {
        detail::Read(*this, target);
    }
}

} // namespace engine
