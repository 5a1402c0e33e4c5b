/*
 * Presents one day of the login bonus and carries out its claim. SetInfo must come before a claim,
 * which pays from the template kept there, and SetStatus decides which marks and button are shown.
 */
#include "rewards/bonus/DailyBonusItem.h"

#include "core/Constants.h"
#include "core/tables/NearestRow.h"
#include "platform/base/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardShower.h"
#include "rewards/bonus/BonusMiniItem.h"
#include "rewards/bonus/DailyBonus.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {

void DailyBonusItem::SetInfo(const BonusItemTemplate& record, int option) {
    Log::Debug("AAAA Index Frames {}", option);
    bonusTemplate = NearestRow(record.options, option);
    dayText->SetText(fmt::format("DAY {}", record.day));

    // The craft's picture replaces the list, but other goods of that day are still paid.
    const bool craftDay = bonusTemplate.aircraft > 0;
    SetShown(itemListGO, !craftDay);
    SetShown(icon, craftDay);
    price->SetText(craftDay ? "aircraft" : "");
    icon->sprite = aircraftImage;
    BonusMiniItem::Fill(itemList, bonusTemplate.Contents());
}

void DailyBonusItem::SetStatus(DailyBonusItemStatus newStatus) {
    status = newStatus;
    const bool ready = status == DailyBonusItemStatus::readyToClaim;
    image->sprite = ready ? currentBonusBg : otherBonusBg;
    SetShown(claimButton, ready);
    SetShown(ok, status == DailyBonusItemStatus::claimed);
    SetShown(disablePanel, status == DailyBonusItemStatus::notClaim);
}

void DailyBonusItem::ClaimBonus() {
    if (status != DailyBonusItemStatus::readyToClaim) return;
    // Status and count change before anything is paid, so a second press stops at the test above.
    SetStatus(DailyBonusItemStatus::claimed);
    DailyBonus::CountClaim();
    for (const Goods& goods : bonusTemplate.Contents()) Award(goods);

    // The dialog lists todayBonus, which ShowDays copied from the ready cell.
    DailyBonus::instance->ShowConfirmDialog();
    ShowToast("Receive reward successful!");
}

}  // namespace morvane
