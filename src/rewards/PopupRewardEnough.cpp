/*
 * Pays out a shortage: Constants::TypeTabTop selects the goods, the social hub supplies the
 * amount, and Award grants and showers them before the popup closes.
 */
#include "rewards/PopupRewardEnough.h"

#include "core/Constants.h"
#include "menus/SelectLevelControl.h"
#include "online/SocialController.h"
#include "rewards/RewardShower.h"

namespace morvane {
namespace {

Goods Shortfall(const SocialController& social) {
    switch (Constants::TypeTabTop) {
        case RewardedAdsType::ENERGY_ENOUGH: return {Good::Energy, social.energyEnough};
        case RewardedAdsType::GOLD_ENOUGH: return {Good::Gold, social.goldEnough};
        case RewardedAdsType::CRYSTAL_ENOUGH: return {Good::Crystals, social.crystalEnough};
        // Any other type gives Good::Nothing, which the shower ignores; the popup still closes.
        default: return {};
    }
}

}  // namespace

void PopupRewardEnough::ClickOk() {
    if (SocialController::instance) Award(Shortfall(*SocialController::instance));
    if (SelectLevelControl::instance) SelectLevelControl::instance->UpdateText();
    Object().SetActive(false);
}

}  // namespace morvane
