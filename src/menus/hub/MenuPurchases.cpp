// What the menu hub sells and gives: craft unlocks, the energy refill and the timed card gifts.

#include "core/Constants.h"
#include "core/KnownTime.h"
#include "core/Truncated.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "menus/CardDrops.h"
#include "menus/CurrentCraft.h"
#include "menus/MenuEventListener.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "menus/hangar/UpgradeRankController.h"
#include "menus/hub/EnergyRefill.h"
#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/shop/RecommendControl.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// Crystals can't buy this craft, so its card button stands alone.
constexpr int kCardsOnlyCraft = 11;
constexpr Vec2 kBuyAlone{0.0f, -209.0f};
constexpr Vec2 kBuyBesideCrystals{105.0f, -209.0f};
// The upgrade button of an owned craft, and of a locked one.
constexpr Color colorUpgrade1{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color colorUpgrade04{1.0f, 1.0f, 1.0f, 0.4f};

constexpr int kRefillEnergy = 100;
constexpr std::string_view kUnlocked = "Unlock spacecraft successful!";

// Both hours are inclusive, so a window of 7 to 10 lasts until 10:59. The windows must not
// overlap, since GiveCardGift looks only at the first that matches.
struct CardGift {
    int firstHour;
    int lastHour;
    int cards;
    int (*taken)();
    void (*setTaken)(int);
};
constexpr std::array kCardGifts{
    CardGift{7, 10, 10, Constants::GetReceiveCard1, Constants::SetReceiveCard1},
    CardGift{17, 19, 15, Constants::GetReceiveCard2, Constants::SetReceiveCard2},
};
// The gifts are drawn from the drops of the last level won, or of this one for a newer player.
constexpr int kFirstGiftLevel = 2;

}  // namespace

// Shows or hides the lock and the purchase buttons for one craft. The stored locks are indexed one
// below the id, and craft 1 counts as unlocked without a lookup.
void MenuEventListener::CheckLockPlane(int id) {
    const PlaneInfo& craft = LoadJsonUpgrade::instance->Plane(id);
    const bool locked = id > 1 && Constants::GetLockPlane(id - 1) == 0;
    const bool forCrystals = locked && id != kCardsOnlyCraft;

    // Hiding it first makes the next line a fresh showing, even if the craft shown before was
    // locked too.
    Hide(lockPlane);
    SetShown(lockPlane, locked);
    SetShown(buyPlane, locked);
    SetShown(buyBtn, locked);
    SetShown(unlockgems, forCrystals);
    SetShown(unlockgems_f, forCrystals);
    SetShown(btnUnlockGold, locked && craft.detail == "gold");
    imgUpgrade->color = locked ? colorUpgrade04 : colorUpgrade1;
    if (!locked) return;

    costPlane->SetText("UNLOCK");
    txtCostGems->SetText(fmt::to_string(craft.cost_gems));
    txtCostGold->SetText(fmt::to_string(craft.cost));
    // Set for each locked craft, because the place chosen for the previous one would otherwise
    // remain.
    buyBtn->SetLocalPosition(forCrystals ? kBuyBesideCrystals : kBuyAlone);
    buyPlane->Object().SetLocalPosition(buyBtn->LocalPosition());
}

void MenuEventListener::BuyPlaneClick() {
    // The ownership test keeps a repeated press from paying again once FinishUnlock has recorded
    // the unlock.
    if (!AcceptPress() || CurrentCraft::IsOwned()) return;
    if (CurrentCraft::Cards() < CurrentCraft::CardsNeeded()) return ShowRefusal("Not enough card to unlock!");
    Constants::AddCardCollectPlane(CurrentCraft::Index(), -CurrentCraft::CardsNeeded());
    FinishUnlock(kUnlocked);
}

void MenuEventListener::BuyPlanegemsClick() {
    if (CurrentCraft::IsOwned()) return;
    const float price = CurrentCraft::Table().cost_gems;
    // The price may have a fraction and the balance is whole, so they are compared as floats; only
    // the charge is truncated.
    if (price > static_cast<float>(Constants::GetCrystal()))
        return ShowRefusal("Not enough crystal to unlock!");
    Constants::AddCrystal(-Truncated(price));
    FinishUnlock(kUnlocked);
}

void MenuEventListener::ShowConfirmPlane() {
    if (!AcceptPress()) return;
    // YesBuy reads CurrentCraft again, so the scroller must stay on the craft that the question
    // names.
    planeScroller->KeepThisCraft();
    const PlaneInfo& craft = CurrentCraft::Table();
    txtConfirmPlane->SetText(fmt::format("Unlock {} for {} {}?", craft.name, craft.cost, craft.detail));
    Show(popupGetPlane);
}

void MenuEventListener::YesBuy() {
    Hide(popupGetPlane);
    const PlaneInfo& craft = CurrentCraft::Table();
    const bool inGold = craft.detail == "gold";
    // Ownership is tested here because ShowConfirmPlane asks its question without doing so. A
    // craft whose detail is neither gold nor crystal can't be bought this way.
    if (CurrentCraft::IsOwned() || (!inGold && craft.detail != "crystal")) return;

    // Truncated once, so that the amount checked is also the amount charged.
    const auto price = Truncated(craft.cost);
    if (price > (inGold ? Constants::GetCoin() : Constants::GetCrystal())) {
        return ShowRefusal(fmt::format("Not enough {} to unlock!", craft.detail));
    }
    inGold ? Constants::AddCoin(-price) : Constants::AddCrystal(-price);
    FinishUnlock("UNLOCK SPACESHIP SUCCESSFUL !");
}

// The shared end of the three paid unlocks, called once the price has been taken. The lock is
// written first, so that the refreshes after it can show the craft as owned.
void MenuEventListener::FinishUnlock(std::string_view notice) {
    Constants::SetLockPlane(CurrentCraft::Index(), 1);
    UpdateText();
    CheckActive();
    PlayUpgradeSound();
    ShowAnew(fxUnlock);
    ShowToast(notice);
    if (IsShown(panelUpgradeRank)) UpgradeRankController::instance->SetInfo();
}

void MenuEventListener::UnlockClick() {
    if (!AcceptPress()) return;
    PlayUpgradeSound();
    // The sprite itself is the condition. With btnEnable on it the craft is unlocked, with no
    // charge made here; with any other sprite the press only closes the popup. Code that changes
    // the sprite therefore changes what the button does.
    if (imgUnlock->sprite == btnEnable) {
        Constants::SetLockPlane(CurrentCraft::Index(), 1);
        CheckActive();
        ShowMessage("Message", "UNLOCK SUCCESSFUL!");
    }
    Hide(popupUnlockPlane);
}

void MenuEventListener::ClosePopupUnlock() {
    Hide(popupUnlockPlane);
}

void MenuEventListener::BuyEnergy() {
    CheckBuyEnergy(EnergyRefillPrice());
}

void MenuEventListener::CheckBuyEnergy(int price) {
    // Both refusals come before anything is spent. A player who is short of crystals and also full
    // of energy is told about the crystals.
    if (Constants::GetCrystal() < price) return ShowMessage("MESSAGE", "YOU DON'T HAVE ENOUGH CRYSTALS!");
    if (Constants::GetEnergy() >= Constants::MAX_ENERGY_REGEN) return ShowRefusal("FULL ENERGY");
    Constants::AddCrystal(-price);
    Constants::AddEnergy(kRefillEnergy);
    ShowToast("100 ENERGY SUCCESSFULLY RECEIVED !");
    // Counted before the calls below, which read the price of the next refill. The second purchase
    // brings the count to 2, so they already show 20 where this one cost 10.
    Settings::SetInt(Constants::NUMBER_BUY_ENERGRY,
                     SaturatingAdd(Settings::GetInt(Constants::NUMBER_BUY_ENERGRY), 1));
    UpdateText();
    ShowRecommend(RewardedAdsType::ENERGY);
    CheckStageImageButton();
}

void MenuEventListener::ShowRecommend(int type) {
    if (isShowSpin) return;
    // This range relies on the order of the constants: a type placed between GOLD and ENERGY is
    // passed to Serve as well.
    if (type >= RewardedAdsType::GOLD && type <= RewardedAdsType::ENERGY)
        popupRecommend->Get<RecommendControl>().Serve(type);
    if (type == RewardedAdsType::ENERGY) txtPriceEnergy->SetNumber(EnergyRefillPrice());
    Show(popupRecommend);
}

void MenuEventListener::CheckStageImageButton() {
    CheckStageEnergy(EnergyRefillPrice());
}

void MenuEventListener::CheckStageEnergy(int price) {
    // The picture follows the crystals alone; full energy is refused later, in CheckBuyEnergy.
    btnEnegry->sprite = Constants::GetCrystal() < price ? disableBtnEnegry : enableBtnEnegry;
}

void MenuEventListener::GiveCardGift() {
    // By the latest moment known, so that a clock set back brings no earlier hour's gift.
    const int hour = Clock::Local(KnownTime::Now()).hour;
    const auto* gift = std::ranges::find_if(kCardGifts, [hour](const CardGift& window) {
        return hour >= window.firstHour && hour <= window.lastHour;
    });
    if (gift == kCardGifts.end() || gift->taken() != 0) return;

    const std::vector<int> eligible =
        DroppableCraft(CardDropsOf(std::max(Constants::GetLevelCompleted(), kFirstGiftLevel)));
    // Returns with the gift still unmarked, so a later call within the window can try again. The
    // draw below also needs at least one entry.
    if (eligible.empty()) return;
    // The draw picks a position in eligible, and the value found there is the craft's index.
    const int index = eligible[Random::Index(eligible.size())];
    Constants::AddCardCollectPlane(index, gift->cards);
    gift->setTaken(1);
    ShowToast(fmt::format("[{}h-{}h] Receiced {} {} cards successful!", gift->firstHour, gift->lastHour,
                          gift->cards, LoadJsonUpgrade::instance->namePlane[index]));
    CheckItemContent();
}

}  // namespace morvane
