/*
 * Turns values of a parsed document into C++ values and reports what doesn't fit with the file and
 * the place. A Source points into its Document, and the members and items it hands out point into
 * the same tree, which lets Fail find a place by searching from the root. The scalar readers catch
 * errors from the JSON accessors and raise them again through Fail. Fields marks the members that
 * a record takes, and RejectUnknown then fails on one that is left.
 */
#include "engine/core/Fields.h"

#include "engine/core/Error.h"

#include <charconv>

namespace engine {

namespace {

// Places are only needed for errors, so they are searched for then instead of being carried around.
std::optional<std::string> PlaceOf(const Json& wanted, const Json& within) {
    // Compares addresses, not contents, so an equal value elsewhere isn't mistaken for this one.
    // The place is put together on the way back out: the id of the second reward comes out as
    // ".rewards[1].id".
    if (&wanted == &within)
        return "";
    for (const auto& [key, value] : within.Members())
        if (const auto rest = PlaceOf(wanted, value))
            return "." + key + *rest;
    for (const Json& item : within.Items())
        if (const auto rest = PlaceOf(wanted, item))
            return Format("[{}]{}", &item - within.Items().data(), *rest);
    return std::nullopt;
}

template <class T, class Getter>
void ReadScalar(const Source& source, T& target, Getter getter) {
    try {
        target = static_cast<T>((source.Value().*getter)());
    } catch (const Error& error) {
        source.Fail(error.what());
    }
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that isn't a hex digit, so stopping early means that
    // the text is no colour.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the colour is opaque: #ff8000 becomes ff8000ff, whose channels are 1, 128/255,
    // 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

Document Document::Parse(std::string file, std::string_view text) {
    try {
        // Parsed before the name is moved away, since the handler below still needs the name.
        Json json = Json::Parse(text);
        return {std::move(file), std::move(json)};
    } catch (const Error& error) {
        throw Error("{}: {}", file, error.what());
    }
}

Source Document::Root() const {
    return {*this, json};
}

Source Source::operator[](std::string_view key) const {
    const Json* member = value->Find(key);
    if (!member)
        Fail(Format("\"{}\" is missing", key));
    return At(*member);
}

std::vector<Source> Source::Items() const {
    if (!value->IsArray())
        Fail("expected a list");
    std::vector<Source> items;
    items.reserve(value->Items().size());
    for (const Json& item : value->Items())
        items.push_back(At(item));
    return items;
}

std::vector<std::pair<std::string_view, Source>> Source::Members() const {
    if (!value->IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string_view, Source>> members;
    members.reserve(value->Members().size());
    for (const auto& [key, member] : value->Members())
        members.emplace_back(key, At(member));
    return members;
}

void Source::Fail(std::string_view problem) const {
    // The place is empty for the root itself and for a value outside the document's tree; the
    // message then names just the file.
    const std::string place = PlaceOf(*value, document->json).value_or("");
    if (place.empty())
        throw Error("{}: {}", document->file, problem);
    // The comparison counts as 1 when true, which drops a leading dot: ".rewards[1].id" becomes
    // "rewards[1].id", while "[0].id" stays whole.
    throw Error("{}: {}: {}", document->file, place.substr(place.starts_with('.')), problem);
}

Fields::Fields(const Source& source) : source(source), taken(source.Value().Members().size()) {
    if (!source.Value().IsObject())
        source.Fail("expected an object");
}

// Marks by position in the object, so that RejectUnknown can go from a mark back to its member. An
// absent name is no error here; the caller decides.
std::optional<Source> Fields::Take(std::string_view name) {
    const auto& members = source.Value().Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].key == name) {
            taken[i] = true;
            return source.At(members[i].value);
        }
    }
    return std::nullopt;
}

// Must run after the record has asked for its fields, as ReadInto does by calling it after
// Describe.
void Fields::RejectUnknown() const {
    for (std::size_t i = 0; i < taken.size(); ++i)
        if (!taken[i])
            source.At(source.Value().Members()[i].value).Fail("unknown field");
}

void Fields::FailMissing(std::string_view name) const {
    source.Fail(Format("\"{}\" is missing", name));
}

namespace detail {

void Read(const Source& source, bool& target) {
    ReadScalar(source, target, &Json::AsBool);
}
void Read(const Source& source, int& target) {
    ReadScalar(source, target, &Json::AsInt);
}
void Read(const Source& source, std::int64_t& target) {
    ReadScalar(source, target, &Json::AsLong);
}
void Read(const Source& source, float& target) {
    ReadScalar(source, target, &Json::AsDouble);
}
void Read(const Source& source, double& target) {
    ReadScalar(source, target, &Json::AsDouble);
}
void Read(const Source& source, std::string& target) {
    ReadScalar(source, target, &Json::AsString);
}
void Read(const Source& source, Json& target) {
    target = source.Value();
}

void Read(const Source& source, Vec2& target) {
    if (source.Value().IsNumber()) {
        target = Vec2(source.As<float>());
    } else {
        const auto [x, y] = source.As<std::array<float, 2>>();
        target = {x, y};
    }
}

void Read(const Source& source, Color& target) {
    if (source.Value().IsArray()) {
        // The list must have exactly four numbers, and they are taken as they are, not divided by
        // 255 like the hex digits.
        const auto [r, g, b, a] = source.As<std::array<float, 4>>();
        target = {r, g, b, a};
    } else if (const auto color = ParseHexColor(source.As<std::string>())) {
        target = *color;
    } else {
        source.Fail("expected a colour, #rrggbb or #rrggbbaa");
    }
}

int ReadEnum(const Source& source, const EnumTable& table) {
    // A name that the table lacks falls through to the failure at the end. A number is accepted
    // only if the table has a name for it.
    if (source.Value().IsString()) {
        if (const auto value = table.ValueOf(source.Value().AsString()))
            return *value;
    } else if (const int value = source.As<int>(); !table.NameOf(value).empty()) {
        return value;
    }
    source.Fail(Format("unknown value {}", source.Value().Dump()));
}

} // namespace detail

} // namespace engine
