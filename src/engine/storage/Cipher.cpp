#include "engine/storage/Cipher.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace engine::Cipher {

namespace {

constexpr std::size_t BlockSize = 16;
constexpr int PasswordRounds = 100'000;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
int Size(std::string_view text) {
    return static_cast<int>(text.size());
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw Error("an AES key has 16, 24 or 32 bytes, not {}", key.size());
    }
}

std::string RunAes(std::string_view input, std::string_view key, std::string_view iv, Padding padding, bool encrypt) {
    if (iv.size() != BlockSize)
        throw Error("an AES initialisation vector has 16 bytes, not {}", iv.size());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    std::string output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, Bytes(key), Bytes(iv), encrypt) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) ||
        !EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), Size(input)) ||
        !EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail))
        throw Error("not a valid cipher text");
    output.resize(body + tail);
    return output;
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    std::string key(32, '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), Size(password), Bytes(salt), Size(salt), PasswordRounds, EVP_sha256(),
                           Size(key), WritableBytes(key)))
        throw Error("can't hash a password");
    return key;
}

} // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    std::string hex;
    for (const unsigned char byte : digest)
        hex += Format("{:02x}", byte);
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Size(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    text = Trim(text);
    const std::size_t fillers = text.size() - std::min(text.find('='), text.size());
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), Size(text));
    if (text.size() % 4 != 0 || fillers > 2 || length != Size(text) / 4 * 3)
        throw Error("not a Base64 text");
    bytes.resize(length - fillers);
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv, Padding padding) {
    std::string padded(plain);
    if (padding == Padding::Zeros)
        padded.resize((plain.size() + BlockSize - 1) / BlockSize * BlockSize);
    return RunAes(padded, key, iv, padding, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv, Padding padding) {
    return RunAes(cipher, key, iv, padding, false);
}

std::string HashPassword(std::string_view password) {
    std::string salt(16, '\0');
    if (RAND_bytes(WritableBytes(salt), Size(salt)) != 1)
        throw Error("can't make a salt");
    return ToBase64(salt) + ":" + ToBase64(DeriveKey(password, salt));
}

bool PasswordMatches(std::string_view password, std::string_view hash) {
    const auto parts = Split(hash, ':');
    if (parts.size() != 2)
        return false;
    const std::string stored = FromBase64(parts[1]);
    const std::string derived = DeriveKey(password, FromBase64(parts[0]));
    return stored.size() == derived.size() && CRYPTO_memcmp(stored.data(), derived.data(), stored.size()) == 0;
}

} // namespace engine::Cipher
