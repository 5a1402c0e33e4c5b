/*
 * Chooses the Vietnamese or the default texts by the device's language and replaces both lists
 * whole, so a repeated call adds no duplicates.
 */
#include "menus/startup/Tips.h"

#include "core/Constants.h"
#include "platform/outside/Device.h"
#include "ui/StringManager.h"

namespace morvane {

void FillTipsAndSlogans() {
    const auto& tips = Device::IsVietnamese() ? StringManager::kVietnameseTips : StringManager::kTips;
    const auto& slogans =
        Device::IsVietnamese() ? StringManager::kVietnameseSlogans : StringManager::kSlogans;
    Constants::listTip.assign(tips.begin(), tips.end());
    Constants::listSlogan.assign(slogans.begin(), slogans.end());
}

}  // namespace morvane
