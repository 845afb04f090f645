#include "engine/storage/Preferences.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {

constexpr std::string_view KeyList = "_KEYS_";

KeyValueStore& Store() {
    return Global<KeyValueStore>();
}

} // namespace

Preferences::Preferences(std::string name, std::string cipherKey, std::string cipherIv)
    : name(std::move(name)), cipherKey(std::move(cipherKey)), cipherIv(std::move(cipherIv)) {
    // Written under another key: every value would read as never written, and be written over.
    if (!OpensAValueOrHasNone())
        Store().StartAnew("doesn't open with this store key");
    for (std::string& key : Split(Store().Get(FullKey(KeyList)).value_or(""), ','))
        if (!key.empty())
            keys.insert(std::move(key));
}

// Only the enciphered values count: the list of keys is plain, and so is what others keep in the same file.
bool Preferences::OpensAValueOrHasNone() const {
    const std::string prefix = FullKey("");
    bool hasValues = false;
    for (const std::string& key : Store().KeysStartingWith(prefix)) {
        if (key == FullKey(KeyList))
            continue;
        hasValues = true;
        try {
            Decode(std::string_view(key).substr(prefix.size()));
            return true;
        } catch (const std::exception&) { // This one is damaged, or all are.
        }
    }
    return !hasValues;
}

bool Preferences::ContainsKey(std::string_view key) const {
    return Store().Has(FullKey(key));
}

bool Preferences::IsDamaged(std::string_view key) const {
    if (damaged.contains(key))
        return true;
    try {
        Decode(key);
        return false;
    } catch (const std::exception& error) {
        NoteDamaged(key, error);
        return true;
    }
}

void Preferences::Remove(std::string_view key) {
    KeepIfDamaged(key);
    Store().Remove(FullKey(key));
    if (keys.erase(std::string(key)) > 0)
        SaveKeys();
}

std::optional<Document> Preferences::Decode(std::string_view key) const {
    const auto stored = Store().Get(FullKey(key));
    if (!stored)
        return std::nullopt;
    return Document::Parse(
        name, Cipher::AesDecrypt(Cipher::FromBase64(*stored), cipherKey, cipherIv, Cipher::Padding::Pkcs7));
}

void Preferences::Encode(std::string_view key, const Json& value) {
    KeepIfDamaged(key);
    Store().Set(FullKey(key),
                Cipher::ToBase64(Cipher::AesEncrypt(value.Dump(), cipherKey, cipherIv, Cipher::Padding::Pkcs7)));
    if (keys.emplace(key).second)
        SaveKeys();
}

void Preferences::NoteDamaged(std::string_view key, const std::exception& error) const {
    // Some values are read every frame.
    if (!damaged.emplace(key).second)
        return;
    // Why it can't be read may quote what it deciphers to, which is junk.
    Log::Warning("The saved value \"{}\" is damaged and can't be read: {}", key, Printable(error.what()));
    // The game goes on without what was written there, whether or not it is ever written over.
    Store().KeepCopy(Store().WhyKept(FullKey(key)), FullKey(key));
}

void Preferences::KeepIfDamaged(std::string_view key) {
    if (!IsDamaged(key))
        return;
    Store().KeepCopy(Store().WhyKept(FullKey(key)), FullKey(key));
    damaged.erase(damaged.find(key));
}

void Preferences::SaveKeys() const {
    Store().Set(FullKey(KeyList), Join(std::vector(keys.begin(), keys.end()), ","));
}

} // namespace engine
