#pragma once

#include <string>
#include <string_view>

// Digests, ciphers and encodings. Bytes travel in strings; bad input throws.
namespace engine::Cipher {

// In lower-case hex.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// `Zeros` fills the last block with zero bytes, and `AesDecrypt` leaves them in: only the caller knows its data.
enum class Padding { Zeros, Pkcs7 };

// AES in CBC mode, with a key of 16, 24 or 32 bytes and an initialisation vector of 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv, Padding padding);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv, Padding padding);

// A salted, deliberately slow hash, as a text that holds its own salt.
std::string HashPassword(std::string_view password);
bool PasswordMatches(std::string_view password, std::string_view hash);

} // namespace engine::Cipher
