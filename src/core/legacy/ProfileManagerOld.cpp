#include "core/legacy/ProfileManagerOld.h"

#include "core/legacy/SettingProfileOld.h"
#include "platform/base/PerRun.h"

namespace morvane {

std::optional<DataEncryptionOld>& ProfileManagerOld::dataEncryption =
    PerRun<std::optional<DataEncryptionOld>>();
std::optional<SettingProfileOld>& ProfileManagerOld::settingProfile =
    PerRun<std::optional<SettingProfileOld>>();

bool ProfileManagerOld::init(std::string_view password, std::string_view saltKey) {
    if (!settingProfile) {
        dataEncryption.emplace(password, saltKey);
        Reload();
    }
    return true;
}

void ProfileManagerOld::Reload() {
    settingProfile.emplace();
}

SettingProfileOld& ProfileManagerOld::Profile() {
    return settingProfile.value();
}

}  // namespace morvane
