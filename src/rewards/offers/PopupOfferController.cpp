/*
 * Starts craft offers after a level and follows them until their time is up. Each offer's state
 * and countdown live in the settings, while listIndex and listTime hold the running ones in
 * memory. In the menu the lists are rebuilt from the stored states; elsewhere, an offer that is
 * due joins them and its countdown starts. SelectItem then picks the offer on show, which
 * BuyPackage checks again before it sells.
 */
#include "rewards/offers/PopupOfferController.h"

#include "core/Constants.h"
#include "core/Duration.h"
#include "core/KnownTime.h"
#include "menus/MenuEventListener.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/Persistent.h"
#include "rewards/IndexedSetting.h"
#include "ui/Feedback.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

// These hold OFFER_STATE as a number, so the order of that enum must not change.
constexpr IndexedSetting kStates{StringManager::OFFER_ACTIVED};
// A countdown is the seconds that were left at a second of a day of the month.
constexpr IndexedSetting kSecondsLeft{StringManager::OFFER_TIME_ACTIVED};
constexpr IndexedSetting kBaseSeconds{StringManager::OFFER_TIME_NOW};
constexpr IndexedSetting kBaseDays{StringManager::OFFER_DAY_ACTIVED};

// The gold needed for an offer to start. It is below the price of both packs, so an offer can run
// before the player can pay for it.
constexpr int kLeastGold = 150000;
constexpr int kTooManyLosses = 3;

bool IsDue(const LevelOffer& offer, int level) {
    // The level must match exactly, so a pack for level 46 doesn't start at 47. The state check
    // keeps an offer that has started once from starting again.
    return level == offer.level && Constants::loseCount < kTooManyLosses &&
           Constants::GetLockPlane(offer.craft) == 0 && Constants::GetCoin() >= kLeastGold &&
           PopupOfferController::GetOfferActived(offer.id) == OFFER_STATE::NOT_ACTIVE;
}

// The local reading of the latest moment known, so that a clock set back puts no offer on sale again.
CivilTime Present() {
    return Clock::Local(KnownTime::Now());
}

std::int64_t SecondsLeft(int id) {
    const CivilTime now = Present();
    const int overnight = now.day == kBaseDays.Get(id) ? 0 : kSecondsPerDay;
    // With 10000 seconds left at second 80000, second 82000 of that day leaves 8000. Second 1000
    // on another day leaves 10000 + 80000 - 1000 - 86400 = 2600. The sum is made in 64 bits so
    // that it can't overflow.
    return std::int64_t{kSecondsLeft.Get(id)} + kBaseSeconds.Get(id) - now.SecondOfDay() - overnight;
}

}  // namespace

void PopupOfferController::OnCreate() {
    ClaimPersistent(instance, *this);
}

OFFER_STATE PopupOfferController::GetOfferActived(int id) {
    return static_cast<OFFER_STATE>(kStates.Get(id));
}

void PopupOfferController::SetOfferActived(int id, OFFER_STATE state) {
    kStates.Set(id, static_cast<int>(state));
}

// The three settings describe one moment and must be written together, as SecondsLeft combines
// them.
void PopupOfferController::Rebase(int id, float secondsLeft) {
    const CivilTime now = Present();
    kSecondsLeft.Set(id, static_cast<int>(secondsLeft));
    kBaseSeconds.Set(id, now.SecondOfDay());
    kBaseDays.Set(id, now.day);
}

void PopupOfferController::ShowOffer() {
    if (!MenuEventListener::instance) return CheckShowOffer(Constants::currentLevel);
    // The order matters: CheckListIndex finds the running ids but leaves the times empty,
    // CheckTimeOffer fills those and drops what has ended, and ShowContent needs both lists in
    // step.
    CheckListIndex();
    CheckTimeOffer();
    ShowContent();
}

void PopupOfferController::CheckShowOffer(int level) {
    // Showing restarts the last running offer, which mustn't bring back one that ran out meanwhile.
    CheckTimeOffer();
    for (const auto& [id, offer] : levelOffer) {
        if (!IsDue(*offer, level)) continue;
        listIndex.push_back(id);
        listTime.push_back(offer->time);
    }
    ShowContent();
}

void PopupOfferController::CheckListIndex() {
    listIndex.clear();
    listTime.clear();
    if (!MenuEventListener::instance) return;
    for (const auto& [id, offer] : levelOffer) {
        if (GetOfferActived(id) == OFFER_STATE::DOING) listIndex.push_back(id);
    }
}

void PopupOfferController::CheckTimeOffer() {
    listTime.clear();
    // The exchange empties the list and loops over the old ids, so those still running can be put
    // back while the loop goes on.
    for (const int id : std::exchange(listIndex, {})) {
        if (const std::int64_t left = SecondsLeft(id); left > 0) {
            listIndex.push_back(id);
            listTime.push_back(static_cast<float>(left));
        } else {
            // ACTIVED is the end state: IsDue wants NOT_ACTIVE, so the offer won't start again.
            SetOfferActived(id, OFFER_STATE::ACTIVED);
        }
    }
    if (!listTime.empty()) restTime = std::ranges::min(listTime);
}

void PopupOfferController::SetInfoPackOffer() {
    for (const int id : listIndex) levelOffer.at(id)->GetPricePackage();
}

void PopupOfferController::ShowContent() {
    SetInfoPackOffer();
    // Outside the menu the last entry of the list is the one that goes on show, marked as running
    // with its full time. In the menu the countdowns are left as they were found.
    if (!MenuEventListener::instance && !listIndex.empty()) {
        const LevelOffer& offer = *levelOffer.at(listIndex.back());
        indexSelected = static_cast<int>(listIndex.size()) - 1;
        listTime.back() = offer.time;
        SetOfferActived(offer.id, OFFER_STATE::DOING);
        Rebase(offer.id, offer.time);
    }
    SelectItem();
}

void PopupOfferController::SelectItem() {
    // Clearing first means that an empty list leaves no offer on show and a time of -1.
    levelOfferPackage = nullptr;
    restTime = -1.0f;
    if (listTime.empty()) return;
    // The list may have become shorter since the last choice: with index 1 and one offer left,
    // this gives 0.
    indexSelected = std::clamp(indexSelected, 0, static_cast<int>(listTime.size()) - 1);
    levelOfferPackage = levelOffer.at(listIndex[indexSelected]).get();
    restTime = listTime[indexSelected];
    Log::Debug("index:{}", indexSelected);
    Log::Debug("levelOffer[idPack]:{}", levelOfferPackage->namePackage);
}

void PopupOfferController::BuyPackage() {
    // Time may have run out while the popup was open. The check updates the stored state but
    // leaves levelOfferPackage pointing at the offer, so the state is tested as well as the
    // pointer.
    CheckTimeOffer();
    if (!levelOfferPackage || GetOfferActived(levelOfferPackage->id) != OFFER_STATE::DOING) {
        return ShowRefusal("This offer has ended!");
    }
    levelOfferPackage->BuyPackageId();
}

void PopupOfferController::BuySuccessLevelOffer() {
    ShowToast("Buy successful!");
}

}  // namespace morvane
