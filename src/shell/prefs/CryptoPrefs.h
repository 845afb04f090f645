// How the inventory hides its counts in the store: keys are hashed, and values enciphered with the key and vector of
// the settings. MD5, the fixed vector and the zero padding are the format of existing saves.
#pragma once

#include <string>
#include <string_view>

namespace Tessel::Framework::MatchGame::CryptoPrefs {

std::string GetHash(std::string_view key);
std::string Encrypt(std::string_view plainText);
// Throws when the text is not Base64 of whole cipher blocks.
std::string Decrypt(std::string_view storedText);
// Whether the text was enciphered with this key. Zero padding has no check of its own, but what is kept here is
// printable text, and what a text enciphered with another key deciphers to is not. Throws as Decrypt does, for a text
// that no key opens.
bool OpensWithThisKey(std::string_view storedText);

} // namespace Tessel::Framework::MatchGame::CryptoPrefs
