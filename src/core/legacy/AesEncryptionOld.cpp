/*
 * Derives a key and an IV once, in the constructor, and uses the pair for every text that it
 * enciphers or deciphers.
 */
#include "core/legacy/AesEncryptionOld.h"

#include "platform/storage/Crypto.h"

namespace morvane {
namespace {

// Part of the derivation: another count gives another key and IV, and texts enciphered before no
// longer decipher.
constexpr int kIterations = 100;

}  // namespace

AesEncryptionOld::AesEncryptionOld(std::string_view password, std::string_view saltKey) {
    const std::string material =
        crypto::Pbkdf2HmacSha1(password, saltKey, kIterations, 2 * crypto::kAesBlockSize);
    // Of the 32 bytes derived, the first 16 are the key and the last 16 the IV.
    key_ = material.substr(0, crypto::kAesBlockSize);
    iv_ = material.substr(crypto::kAesBlockSize);
}

std::optional<std::string> AesEncryptionOld::Encrypt(std::string_view plain) const {
    const std::optional<std::string> cipher = crypto::EncryptAes128Cbc(key_, iv_, plain);
    return cipher ? std::optional(crypto::ToBase64(*cipher)) : std::nullopt;
}

std::optional<std::string> AesEncryptionOld::Decrypt(std::string_view encrypted) const {
    const std::optional<std::string> cipher = crypto::FromBase64(encrypted);
    return cipher ? crypto::DecryptAes128Cbc(key_, iv_, *cipher) : std::nullopt;
}

}  // namespace morvane
