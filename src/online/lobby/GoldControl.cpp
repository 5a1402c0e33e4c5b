/*
 * Sells gold for crystals in the lobby and plays the list's opening and closing animations. A
 * purchase goes from the crystal check through the balances to the lobby's figures, then the sound
 * and toast.
 */
#include "online/lobby/GoldControl.h"

#include "core/Constants.h"
#include "online/lobby/MainOnlineControl.h"
#include "online/lobby/TopControl.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "services/FIRhelper.h"
#include "ui/Feedback.h"

namespace morvane {

void GoldControl::open() {
    ani->Play("ListItemShopMove");
    isOpen = true;
}

void GoldControl::clickClose() {
    isOpen = false;
    ani->Play("ListItemShopIdie");
}

void GoldControl::clickItem(int entry) {
    // Entry 4 has no pack and must leave before the lookup, where entry 1 means kPacks[0]: 40
    // crystals for 5000 gold.
    if (entry == kVideoEntry) {
        if (FIRhelper::Instance && FIRhelper::Instance->checkCountShowGiftRcvCrystal() <= 0) {
            ShowOutOfVideos();
        }
        return;
    }

    const Pack& pack = kPacks.at(entry - 1);
    if (Constants::GetCrystal() < pack.crystals) return ShowRefusal("You have not enough crystal to buy");
    Constants::AddCrystal(-pack.crystals);
    Constants::AddCoin(pack.gold);
    Constants::isReduce10Percent = false;
    if (TopControl::Instance) {
        TopControl::Instance->mainonline->UpdateGold();
        TopControl::Instance->mainonline->updateCrystal();
    }
    Audio::Play("purchase");
    ShowToast(fmt::format("{} GOLD SUCCESSFULLY RECEIVED !", pack.gold));
}

}  // namespace morvane
