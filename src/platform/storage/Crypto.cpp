/*
 * Wraps OpenSSL for hashes, key derivation and AES-128 in CBC mode, and turns bytes into hex and
 * Base64 text. Both hashes share Digest, and both cipher directions share Aes128Cbc, told apart by
 * a flag. Hashing and key derivation throw when OpenSSL fails, while the ciphers and the Base64
 * decoder return nothing.
 */
#include "platform/storage/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace morvane::crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    // The algorithm gives the length: 16 bytes for MD5, 32 for SHA-256.
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, algorithm, nullptr) != 1) {
        throw std::runtime_error(fmt::format("OpenSSL has no {}", EVP_MD_get0_name(algorithm)));
    }
    return digest;
}

// The values are the ones that EVP_CipherInit_ex takes as its direction, so they must not be
// renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<std::string> Aes128Cbc(Direction direction, std::string_view key, std::string_view iv,
                                     std::string_view input) {
    // OpenSSL gets the key and the IV as bare pointers and reads 16 bytes from each, so a shorter
    // one would be read past its end.
    if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, hence the spare block: 5 bytes encrypt to 16, and 16 bytes to
    // 32.
    std::string output(input.size() + kAesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failing step. When decrypting, the final step checks the
    // padding; a wrong key usually fails there but can pass by chance, so a result doesn't prove
    // that the key was right.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv),
                                        static_cast<int>(direction)) == 1 &&
                      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1 &&
                      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1;
    if (!done) return std::nullopt;
    // Cuts the buffer to what was written: decrypting 32 bytes that hold 20 gives a body of 16 and
    // a tail of 4.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length) {
    std::string key(length, '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                               Length(key), Out(key)) != 1) {
        throw std::runtime_error("OpenSSL could not derive a key");
    }
    return key;
}

std::optional<std::string> EncryptAes128Cbc(std::string_view key, std::string_view iv,
                                            std::string_view plain) {
    return Aes128Cbc(Direction::Encrypt, key, iv, plain);
}

std::optional<std::string> DecryptAes128Cbc(std::string_view key, std::string_view iv,
                                            std::string_view cipher) {
    return Aes128Cbc(Direction::Decrypt, key, iv, cipher);
}

std::string ToHex(std::string_view bytes) {
    // The bytes go in as unsigned char so that they are formatted as numbers from 0 to 255; the
    // byte 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(std::span(In(bytes), bytes.size()), ""));
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the null that EVP_EncodeBlock
    // appends. Five bytes need 9 characters, and the resize then drops the null to leave 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    // OpenSSL decodes "=" as zero bits wherever it stands, so the padding is checked and cut here.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The padding is all that follows the last leading character of the alphabet, so it must be
    // "", "=" or "==". "QQ==" passes, while "QQ=A" is refused because its rest is "=A".
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), Length(text)) < 0) return std::nullopt;
    // The decoder yields three bytes for each group of four characters, padding included. For
    // "QQ==" that is 3 bytes, less 2 for the padding, which leaves 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace morvane::crypto
