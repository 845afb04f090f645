/*
 * Converts between plain values and their stored form, AES followed by Base64, and hashes key
 * names. Encrypt and Decrypt must agree on key, vector and padding.
 */
#include "shell/prefs/CryptoPrefs.h"

#include "engine/core/Global.h"
#include "engine/storage/Cipher.h"
#include "shell/GameSettings.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame::CryptoPrefs {

using namespace engine;

namespace {

const std::string& sKEY() {
    return Global<GameSettings>().InventoryKey;
}
std::string sIV() {
    return Cipher::FromBase64(Global<GameSettings>().InventoryIV);
}

} // namespace

std::string GetHash(std::string_view key) {
    return Cipher::Md5Hex(key);
}

std::string Encrypt(std::string_view plainText) {
    return Cipher::ToBase64(Cipher::AesEncrypt(plainText, sKEY(), sIV(), Cipher::Padding::Zeros));
}

std::string Decrypt(std::string_view storedText) {
    std::string text = Cipher::AesDecrypt(Cipher::FromBase64(storedText), sKEY(), sIV(), Cipher::Padding::Zeros);
    // Removes the padding: "12" comes back with 14 zeros behind it. For a text of zeros alone,
    // npos + 1 is 0 and all is erased. A value that itself ends in a zero character would lose it.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

bool OpensWithThisKey(std::string_view storedText) {
    return std::ranges::all_of(Decrypt(storedText), [](char c) { return c >= ' ' && c <= '~'; });
}

} // namespace Tessel::Framework::MatchGame::CryptoPrefs
