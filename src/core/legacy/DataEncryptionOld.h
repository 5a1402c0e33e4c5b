#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/legacy/AesEncryptionOld.h"

namespace morvane {

// The envelope of the earlier version's keys and values: the plain text's hash, a dot, and its cipher text.
class DataEncryptionOld {
public:
    enum class HASH_MODE { MODE_0_NO_HASH, MODE_1_MD5, MODE_2_SHA256 };

    DataEncryptionOld(std::string_view password, std::string_view saltKey)
        : aesEncryption(password, saltKey) {}

    std::string Encrypt(std::string_view plain) const;
    // Nothing unless the envelope is sound.
    std::optional<std::string> Decrypt(std::string_view encrypted) const;
    static std::string Hash(std::string_view plain, HASH_MODE hashMode);

    HASH_MODE encryptionHashMode = HASH_MODE::MODE_1_MD5;
    HASH_MODE decryptionHashMode = HASH_MODE::MODE_1_MD5;

private:
    static constexpr char delimiter = '.';

    AesEncryptionOld aesEncryption;
};

}  // namespace morvane
