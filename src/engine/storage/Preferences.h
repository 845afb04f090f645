#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

#include <set>
#include <string>

namespace engine {

// Typed values in the saved state, under a common name. Each is kept as JSON text, enciphered and in Base64, at
// "<name>.<key>", and "<name>._KEYS_" lists the keys.
//
// A value is a number, a bool, a text, a `DateTime`, or a record with `Describe(Fields&)` and `Json ToJson() const`.
// One that can't be decoded as the kind asked for is damaged, which is not the same as never written: it reads as the
// fallback, and once it is found the save as it was is kept and the player is told (once while the save is open).
class Preferences {
public:
    // The key and the initialisation vector have 16 bytes each.
    Preferences(std::string name, std::string cipherKey, std::string cipherIv);

    template <class T>
    T Get(std::string_view key, T otherwise = {}) const {
        try {
            if (const auto document = Decode(key)) {
                if constexpr (std::is_same_v<T, DateTime>)
                    return DateTime(document->Root().As<std::int64_t>());
                else
                    return document->Root().As<T>();
            }
        } catch (const std::exception& error) {
            NoteDamaged(key, error);
        }
        return otherwise;
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, DateTime>)
            Encode(key, value.Ticks());
        else if constexpr (requires { value.ToJson(); })
            Encode(key, value.ToJson());
        else
            Encode(key, Json(value));
    }

    bool ContainsKey(std::string_view key) const;
    // There, but not readable (or not as the kind that it was asked for).
    bool IsDamaged(std::string_view key) const;
    // There, but not readable as a T: a value of another kind is damaged too.
    template <class T>
    bool IsDamaged(std::string_view key) const {
        static_cast<void>(Get<T>(key));
        return IsDamaged(key);
    }
    void Remove(std::string_view key);

    // Where the value is in the saved state.
    std::string FullKey(std::string_view key) const { return name + "." + std::string(key); }

private:
    bool OpensAValueOrHasNone() const;
    std::optional<Document> Decode(std::string_view key) const;
    void Encode(std::string_view key, const Json& value);
    void NoteDamaged(std::string_view key, const std::exception& error) const;
    void KeepIfDamaged(std::string_view key);
    void SaveKeys() const;

    std::string name;
    std::string cipherKey;
    std::string cipherIv;
    std::set<std::string> keys;
    mutable std::set<std::string, std::less<>> damaged;
};

} // namespace engine
