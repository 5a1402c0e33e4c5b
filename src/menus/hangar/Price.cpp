/*
 * Tests the balance before touching it, so a refused purchase costs nothing and ends in a popup
 * for the currency that ran short.
 */
#include "menus/hangar/Price.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "ui/PopupManager.h"

namespace morvane {

bool PayForUpgrade(Currency currency, int price) {
    const bool inGold = currency == Currency::Gold;
    // An exact balance is enough: 200 coins pay a price of 200 and leave 0.
    if ((inGold ? Constants::GetCoin() : Constants::GetCrystal()) < price) {
        PopupManager::instance->ShowPopup(
            "MESSAGE",
            fmt::format("You not enough {} to upgrade item!\nBUY MORE?", inGold ? "gold" : "crystals"),
            inGold ? TYPE_POPUP::NOT_ENOUGH_GOLD : TYPE_POPUP::NOT_ENOUGH_CRYSTAL);
        return false;
    }
    inGold ? Constants::AddCoin(-price) : Constants::AddCrystal(-price);
    MenuEventListener::RefreshHeader();
    return true;
}

}  // namespace morvane
