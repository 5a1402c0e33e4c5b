/*
 * Sells a craft for gold and defines the two packs on offer. BuyPackageId charges first, hands the
 * craft over only after a sale, and leaves it to each pack to say that gold is short.
 */
#include "rewards/offers/LevelOffer.h"

#include "rewards/RewardShower.h"
#include "rewards/offers/PopupOfferController.h"
#include "ui/Feedback.h"
#include "ui/PopupManager.h"

namespace morvane {

void LevelOffer::BuyPackageId() const {
    const CraftSale sale = ChargeForCraft(craft, cost);
    if (sale == CraftSale::GoldShort) ReportGoldShort();
    // Any other result that isn't a sale ends here without a message from this method.
    if (sale != CraftSale::Sold) return;
    ResultDailyOffer();
    PopupOfferController::BuySuccessLevelOffer();
}

void LevelOffer::ResultDailyOffer() const {
    Award({Good::Craft, 1, craft});
}

// Once level 46 is played, craft 10 is offered for 300000 gold.
PackPhoenix1::PackPhoenix1() : LevelOffer(kId, /*atLevel=*/46, /*craftIndex=*/10, /*gold=*/300000) {}

void PackPhoenix1::ReportGoldShort() const {
    ShowRefusal("NOT ENOUGH GOLD!");
}

PackDark1::PackDark1() : LevelOffer(kId, /*atLevel=*/42, /*craftIndex=*/11, /*gold=*/200000) {}

void PackDark1::ReportGoldShort() const {
    PopupManager::instance->ShowPopup("MESSAGE", "You not enough gold to buy this package!\nBUY MORE?",
                                      TYPE_POPUP::NOT_ENOUGH_GOLD);
}

}  // namespace morvane
