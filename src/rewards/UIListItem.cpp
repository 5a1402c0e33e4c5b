/*
 * Sells the shop's packs and crafts and pays out its video rewards. Enabling the component writes
 * the prices and refreshes the buttons; a purchase looks its id up in the catalogue, charges,
 * awards the goods and refreshes again. The ids of the video offers skip payment and pay from the
 * callback given to WatchVideo. The reduced price hangs on one flag in Constants, shared by all
 * packs.
 */
#include "rewards/UIListItem.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "menus/SelectLevelControl.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardShower.h"
#include "rewards/shop/VideoReward.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// The price shown, the test of affordability and the charge all come from here, so they cannot
// differ.
int PriceOf(const catalogue::Pack& pack) {
    return Constants::isReduce10Percent ? pack.reducedPrice : pack.fullPrice;
}

bool Affordable(const catalogue::Pack& pack) {
    return Constants::GetCrystal() >= PriceOf(pack);
}

// Landing exactly on the limit is allowed: 10 energy is accepted at 10 below it and refused at 9
// below.
bool OverfillsEnergy(const Goods& goods) {
    return goods.kind == Good::Energy && Constants::GetEnergy() + goods.amount > Constants::MAX_ENERGY_REGEN;
}

}  // namespace

// All three parameters are Text, so swapped arguments would still compile.
void ShowStocks(Text& missiles, Text& crews, Text& shields) {
    missiles.SetText(fmt::format("Total {}", Constants::totalRocketClick));
    crews.SetText(fmt::format("Total {}", Constants::totalSupportClick));
    shields.SetText(fmt::format("Total {}", Constants::totalShieldClick));
}

void UIListItem::OnEnable() {
    SetCost();
    CheckEnableButton();
}

void UIListItem::SetCost() {
    for (const PackButton& button : packButtons) button.price->SetNumber(PriceOf(*button.pack));
}

void UIListItem::CheckEnableButton() {
    for (const PackButton& button : packButtons) {
        // Only the picture changes; a press still reaches Buy, which does its own checks.
        button.face->sprite = Affordable(*button.pack) ? enableBtn : disableBtn;
    }
    for (const CraftButton& offer : craftButtons) {
        const bool owned = Constants::GetLockPlane(offer.craft) != 0;
        SetShown(offer.button, !owned);
        SetShown(offer.ownedMark, owned);
    }
    ShowStocks(*totalRocket, *totalSupport, *totalShield);
}

void UIListItem::Buy(std::span<const catalogue::Pack> packs, int id) {
    // Ids count from 1, so id 3 is packs[2]; an id outside the table is ignored.
    if (id < 1 || id > std::ssize(packs)) return;
    const catalogue::Pack& pack = packs[id - 1];
    // Refused before any crystals are taken. A player who is also short of crystals gets the
    // message about those instead.
    if (Affordable(pack) && OverfillsEnergy(pack.goods)) return ShowRefusal("FULL ENERGY");
    if (!Pay(Good::Crystals, PriceOf(pack)))
        return ShowMessage("MESSAGE", "YOU DON'T HAVE ENOUGH CRYSTALS !");

    Award(pack.goods);
    // The reduction lasts for one pack. It is cleared before the two refreshes, which read it.
    Constants::isReduce10Percent = false;
    SetCost();
    CheckEnableButton();
    ShowToast(fmt::format("{} SUCCESSFULLY RECEIVED !", pack.receipt));
}

void UIListItem::BuyItemClick(int id) {
    Buy(catalogue::kItems, id);
}

void UIListItem::BuyGoldClick(int id) {
    // Tested first, so a pack with the video's id could not be reached.
    if (id != catalogue::kGoldVideo.id) return Buy(catalogue::kGold, id);
    WatchVideo({this, [] {
                    Award(catalogue::kGoldVideo.goods);
                    ShowPopupSuccess(
                        fmt::format("{} gold successfully received !", catalogue::kGoldVideo.goods.amount));
                }});
}

void UIListItem::BuyEnergyClicks(int id) {
    if (id != catalogue::kEnergyVideo.id) return Buy(catalogue::kEnergy, id);
    WatchVideo({this, [] {
                    Award(catalogue::kEnergyVideo.goods);
                    if (SelectLevelControl::instance) SelectLevelControl::instance->UpdateText();
                }});
}

void UIListItem::BuyCrystalClick(int id) {
    if (id != catalogue::kCrystalVideo.id) return;
    WatchVideo({this, [this] {
                    Award(catalogue::kCrystalVideo.goods);
                    // The new crystals may bring more packs within reach.
                    CheckEnableButton();
                }});
}

void UIListItem::BuyOfferClick(int id) {
    // Found by id and not by position, unlike the packs; the index is what names the craft.
    const auto* offer = std::ranges::find(catalogue::kCraft, id, &catalogue::Craft::id);
    if (offer == catalogue::kCraft.end() || ChargeForCraft(offer->index, offer->price) != CraftSale::Sold)
        return;
    Award({Good::Craft, 1, offer->index});
    CheckEnableButton();
    ShowToast("UNLOCK SPACESHIP SUCCESSFUL!");
}

void UIListItem::OkSuccess() {
    if (MenuEventListener::instance) Hide(MenuEventListener::instance->panelOnlineGift);
}

void UIListItem::ShowPopupSuccess(std::string_view content) {
    ShowMessage("MESSAGE", content);
}

}  // namespace morvane
