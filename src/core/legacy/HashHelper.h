#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Crypto.h"

namespace morvane {

// Digests as lower-case hexadecimal text.
struct HashHelper {
    static std::string HashMD5(std::string_view input) { return crypto::ToHex(crypto::Md5(input)); }
    static std::string HashSHA256(std::string_view input) { return crypto::ToHex(crypto::Sha256(input)); }
};

}  // namespace morvane
