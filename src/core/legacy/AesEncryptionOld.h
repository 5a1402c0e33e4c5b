#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The earlier version's cipher: AES-128-CBC in Base64. The IV is fixed, so equal texts encipher alike.
class AesEncryptionOld {
public:
    AesEncryptionOld(std::string_view password, std::string_view saltKey);

    std::optional<std::string> Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view encrypted) const;

private:
    std::string key_;
    std::string iv_;
};

}  // namespace morvane
