#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Standard ciphers, hashes and encodings. Bytes travel in std::string.
namespace morvane::crypto {

inline constexpr std::size_t kAesBlockSize = 16;

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length);

// AES-128 in CBC mode with PKCS7 padding; the key and the IV are one block each.
std::optional<std::string> EncryptAes128Cbc(std::string_view key, std::string_view iv,
                                            std::string_view plain);
std::optional<std::string> DecryptAes128Cbc(std::string_view key, std::string_view iv,
                                            std::string_view cipher);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace morvane::crypto
