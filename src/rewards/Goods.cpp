/*
 * Adds goods to the player's stock and takes payments out of it. Store changes the saved amounts,
 * ShowGranted refreshes the menu if there is one, and Grant does both in that order. Pay is a
 * Grant of a negative amount, so spending refreshes the menu in the same way.
 */
#include "rewards/Goods.h"

#include "core/Constants.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/NearestRow.h"
#include "menus/MenuEventListener.h"
#include "platform/audio/Audio.h"
#include "ui/Feedback.h"

namespace morvane {
void Store(const Goods& goods) {
    switch (goods.kind) {
        case Good::Gold: Constants::AddCoin(goods.amount); break;
        case Good::Crystals: Constants::AddCrystal(goods.amount); break;
        case Good::Energy: Constants::AddEnergy(goods.amount); break;
        case Good::Missiles:
            Constants::AddRocket(goods.amount);
            // Read back after the addition, so that the counter includes the new rockets. Crews
            // and shields below follow the same order.
            Constants::totalRocketClick = Constants::GetRocket();
            break;
        case Good::Crews:
            Constants::AddSupport(goods.amount);
            Constants::totalSupportClick = Constants::GetSupport();
            break;
        case Good::Shields:
            Constants::AddShield(goods.amount);
            Constants::totalShieldClick = Constants::GetShield();
            break;
        case Good::DoubleGold:
            Constants::isX2Coin = true;
            // Time adds up: 60 granted with 30 left makes 90.
            Constants::currentTimeX2Coin += static_cast<float>(goods.amount);
            Constants::SetTimeX2Coin(Constants::currentTimeX2Coin);
            break;
        case Good::Cards: Constants::AddCardCollectPlane(goods.craft, goods.amount); break;
        // Marks the craft as owned, which ChargeForCraft tests; the amount plays no part.
        case Good::Craft: Constants::SetLockPlane(goods.craft, 1); break;
        case Good::Nothing: break;
    }
}

void Grant(const Goods& goods) {
    Store(goods);
    ShowGranted(goods);
}

void ShowGranted(const Goods& goods) {
    const Ref<MenuEventListener> menu = MenuEventListener::instance;
    // With no menu the goods are stored all the same.
    if (!menu) return;
    menu->UpdateText();
    if (goods.kind == Good::Cards) menu->CheckItemContent();
    if (goods.kind == Good::Craft) menu->CheckActive();
}

bool Pay(Good currency, int price) {
    // Any currency but Gold is checked against the crystals, so pass only those two. A balance
    // equal to the price is enough.
    if ((currency == Good::Gold ? Constants::GetCoin() : Constants::GetCrystal()) < price) return false;
    Grant({currency, -price});
    Audio::Play("purchase");
    return true;
}

CraftSale ChargeForCraft(int craft, int price) {
    // Tested before paying, so an owned craft costs nothing.
    if (Constants::GetLockPlane(craft) != 0) {
        ShowToast("You already own this spaceship!");
        return CraftSale::AlreadyOwned;
    }
    // Sold means only that the gold was taken; unlocking the craft is left to the caller.
    return Pay(Good::Gold, price) ? CraftSale::Sold : CraftSale::GoldShort;
}

const std::string& CraftName(int craft) {
    return NearestRow(LoadJsonUpgrade::instance->namePlane, craft);
}

}  // namespace morvane
