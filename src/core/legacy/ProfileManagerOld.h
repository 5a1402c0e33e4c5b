#pragma once

#include <optional>
#include <string_view>

#include "core/legacy/DataEncryptionOld.h"

namespace morvane {

class SettingProfileOld;

// Opens the earlier version's profile, once a run.
class ProfileManagerOld {
public:
    ProfileManagerOld() = delete;

    static bool init(std::string_view password, std::string_view saltKey);
    // Reads every entry afresh.
    static void Reload();

    // Both throw before init.
    static const DataEncryptionOld& DataEncryption() { return dataEncryption.value(); }
    static SettingProfileOld& Profile();

private:
    static std::optional<DataEncryptionOld>& dataEncryption;
    static std::optional<SettingProfileOld>& settingProfile;
};

}  // namespace morvane
