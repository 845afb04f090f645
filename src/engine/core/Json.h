#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON value. Objects keep their members in order. This plain tree keeps the parser's heavy header out of every
// other file; to read a value into a record, with errors that name the place, see `Fields`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    // Defined out of line, where `Member` is complete.
    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    static Json Array();
    static Json Object();

    // Comments are allowed. Throws with the line and column.
    static Json Parse(std::string_view text);
    // On one line with no spaces, or indented.
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // These throw on a value of another kind.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // Empty unless this is an array, or an object.
    const std::vector<Json>& Items() const { return items; }
    std::vector<Json>& Items() { return items; }
    const std::vector<Member>& Members() const { return members; }
    std::vector<Member>& Members() { return members; }

    // Null when there is no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // A null value when there is no such member.
    const Json& operator[](std::string_view key) const;

    // These turn a null value into an object, or an array, and return what they stored.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json value);
    void Erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    void Expect(bool holds, std::string_view what) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace engine
