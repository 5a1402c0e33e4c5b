/*
 * Wraps the AES cipher with an optional hash of the plain text, put before the cipher text and a
 * delimiter, which Decrypt recomputes and compares. Each direction has its own hash mode, so a
 * text reads back only where the two agree.
 */
#include "core/legacy/DataEncryptionOld.h"

#include "core/legacy/HashHelper.h"
#include "platform/storage/PlainText.h"

namespace morvane {

std::string DataEncryptionOld::Encrypt(std::string_view plain) const {
    std::string cipher = aesEncryption.Encrypt(plain).value_or("");
    if (encryptionHashMode == HASH_MODE::MODE_0_NO_HASH) return cipher;
    // If enciphering failed, nothing follows the delimiter, and a hashed Decrypt refuses the text
    // for want of a second piece.
    return Hash(plain, encryptionHashMode) + delimiter + cipher;
}

std::optional<std::string> DataEncryptionOld::Decrypt(std::string_view encrypted) const {
    if (decryptionHashMode == HASH_MODE::MODE_0_NO_HASH) return aesEncryption.Decrypt(encrypted);
    std::vector<std::string_view> pieces = Split(encrypted, delimiter);
    std::erase(pieces, "");
    if (pieces.size() != 2) return std::nullopt;
    std::optional<std::string> plain = aesEncryption.Decrypt(pieces[1]);
    if (!plain || Hash(*plain, decryptionHashMode) != pieces[0]) return std::nullopt;
    return plain;
}

std::string DataEncryptionOld::Hash(std::string_view plain, HASH_MODE hashMode) {
    switch (hashMode) {
        case HASH_MODE::MODE_1_MD5: return HashHelper::HashMD5(plain);
        case HASH_MODE::MODE_2_SHA256: return HashHelper::HashSHA256(plain);
        case HASH_MODE::MODE_0_NO_HASH: break;
    }
    return "";
}

}  // namespace morvane
