/*
 * Converts between JSON text and the engine's own value tree, with nlohmann's ordered_json as a
 * go-between that stays inside the functions here. Reading parses the text, then copies the result
 * recursively into `Json`; writing copies it back and lets the library print it. `kind` decides
 * which field of a value counts, and the typed getters pass through `Expect`, which throws with a
 * snippet of the offending value.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using Parsed = nlohmann::ordered_json;

// Everything that walks a value recurses, so a hostile file must not choose the depth.
constexpr int DeepestNesting = 128;

Json FromParsed(const Parsed& parsed) {
    using Type = Parsed::value_t;
    Json json;
    switch (parsed.type()) {
    case Type::boolean: return parsed.get<bool>();
    case Type::number_integer: return parsed.get<std::int64_t>();
    // The parser gives non-negative whole numbers this type, so a plain 5 comes through here. One
    // above the signed 64-bit maximum, such as 9223372036854775808, becomes a real and may lose
    // its last digits.
    case Type::number_unsigned:
        return std::in_range<std::int64_t>(parsed.get<std::uint64_t>()) ? Json(parsed.get<std::int64_t>())
                                                                        : Json(parsed.get<double>());
    case Type::number_float: return parsed.get<double>();
    case Type::string: return parsed.get<std::string>();
    case Type::array:
        json = Json::Array();
        for (const Parsed& item : parsed)
            json.Append(FromParsed(item));
        return json;
    case Type::object:
        json = Json::Object();
        // Appending directly skips the search that `Set` makes for each key; the parser has
        // already merged repeated keys.
        for (const auto& member : parsed.items())
            json.Members().push_back({member.key(), FromParsed(member.value())});
        return json;
    default: return json;
    }
}

Parsed ToParsed(const Json& json) {
    Parsed parsed;
    switch (json.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: return json.AsBool();
    case Json::Kind::Integer: return json.AsLong();
    case Json::Kind::Real: return json.AsDouble();
    case Json::Kind::String: return json.AsString();
    case Json::Kind::Array:
        parsed = Parsed::array();
        for (const Json& item : json.Items())
            parsed.push_back(ToParsed(item));
        break;
    case Json::Kind::Object:
        parsed = Parsed::object();
        // Assigning by key writes a key that occurs twice in `Members()` only once, with the later
        // value.
        for (const auto& [key, value] : json.Members())
            parsed[key] = ToParsed(value);
        break;
    }
    return parsed;
}

} // namespace

Json::Json() = default;
// Truth is kept as 0 or 1 in `integer`, which `AsBool` reads back.
Json::Json(bool value) : kind(Kind::Bool), integer(value) {}
Json::Json(int value) : kind(Kind::Integer), integer(value) {}
Json::Json(std::int64_t value) : kind(Kind::Integer), integer(value) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would become a Bool, because C++ prefers the built-in
// conversion from pointer to bool over one through a class.
Json::Json(const char* value) : Json(std::string(value)) {}

Json Json::Array() {
    Json json;
    json.kind = Kind::Array;
    return json;
}

Json Json::Object() {
    Json json;
    json.kind = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text) {
    // Throwing from inside the parser stops it before the deep part is built, so `FromParsed`
    // can't recurse further than the limit. Returning true keeps the value just read.
    const auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
        if (depth > DeepestNesting)
            throw Error("nested too deeply");
        return true;
    };
    try {
        return FromParsed(Parsed::parse(text, limitDepth, true, true));
    } catch (const Parsed::exception& error) {
        const std::string_view message = error.what();
        throw Error(std::string(message.substr(message.find("] ") + 2))); // Without the library's own tag.
    }
}

std::string Json::Dump(bool indented) const {
    // An indent of -1 means one line. Invalid UTF-8 is replaced, not thrown on, which matters to
    // `Expect`, as it dumps a value while reporting another error.
    return ToParsed(*this).dump(indented ? 2 : -1, ' ', false, Parsed::error_handler_t::replace);
}

void Json::Expect(bool holds, std::string_view what) const {
    if (!holds)
        throw Error("expected {} but found {:.40}", what, Dump());
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false");
    return integer != 0;
}

int Json::AsInt() const {
    // A whole number outside the range of int, such as 3000000000, fails with the same message as
    // a wrong kind.
    Expect(IsInteger() && std::in_range<int>(integer), "a whole number");
    return static_cast<int>(integer);
}

std::int64_t Json::AsLong() const {
    Expect(IsInteger(), "a whole number");
    return integer;
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    // Integers are accepted as reals, but `AsInt` refuses 2.0.
    return IsInteger() ? static_cast<double>(integer) : real;
}

const std::string& Json::AsString() const {
    Expect(IsString(), "a text");
    return text;
}

const Json* Json::Find(std::string_view key) const {
    // A linear search that gives the first match. Other kinds have no members and so give null.
    // Adding a member can move the vector's storage and leave the returned pointer dangling.
    for (const Member& member : members)
        if (member.key == key)
            return &member.value;
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null, so that a chain such as `json["a"]["b"]` gives null when "a" is absent.
    static const Json none;
    const Json* found = Find(key);
    return found ? *found : none;
}

Json& Json::Set(std::string_view key, Json value) {
    Expect(IsObject() || IsNull(), "an object");
    kind = Kind::Object;
    // An existing key keeps its place in the order and only its value changes.
    if (Json* found = Find(key))
        return *found = std::move(value);
    members.push_back({std::string(key), std::move(value)});
    return members.back().value;
}

Json& Json::Append(Json value) {
    Expect(IsArray() || IsNull(), "a list");
    kind = Kind::Array;
    return items.emplace_back(std::move(value));
}

void Json::Erase(std::string_view key) {
    std::erase_if(members, [&](const Member& member) { return member.key == key; });
}

// Compares the kind and the order of members too: 1 and 1.0 differ, as do objects with the same
// members in another order.
bool Json::operator==(const Json& other) const = default;

} // namespace engine
