/*
 * Sells a pack of the missing battle item for crystals while the game stands still. Enabling the
 * popup stops map movement and time, and disabling it restores both, so closing has to go through
 * deactivating the object. Constants::buyMoreItem must be set before that, since the text, picture
 * and price all follow from it.
 */
#include "rewards/PopupNotEnoughItem.h"

#include <fmt/core.h>

#include "battle/BattleItem.h"
#include "core/Constants.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr int kPackSize = 10;

// Whatever is neither missile nor crew is treated as the shield.
template <class T>
T ForMissingItem(T missile, T crew, T shield) {
    if (Constants::buyMoreItem == BattleItem::kMissile) return missile;
    return Constants::buyMoreItem == BattleItem::kCrew ? crew : shield;
}

}  // namespace

void PopupNotEnoughItem::OnEnable() {
    Constants::isMoveMap = false;
    Time::SetScale(0.0f);
    txtContentEnoughItem->SetText(
        fmt::format("YOU DON'T HAVE ENOUGH {}", BattleItem(Constants::buyMoreItem).Name()));
    txtCrystal->SetNumber(Constants::GetCrystal());
    txtCost->SetNumber(Cost());
    imgIcon->sprite = Picture();
}

void PopupNotEnoughItem::OnDisable() {
    Constants::isMoveMap = true;
    // Time returns to normal speed, not to the scale it had before the popup.
    Time::SetScale(1.0f);
}

void PopupNotEnoughItem::ClickBuyItem() {
    // Exactly the price is enough: 15 crystals buy a pack that costs 15. A refusal closes the
    // popup too.
    if (Constants::GetCrystal() < Cost()) {
        ShowRefusal("YOU DON'T HAVE ENOUGH CRYSTALS !");
    } else {
        const BattleItem item(Constants::buyMoreItem);
        Constants::AddCrystal(-Cost());
        item.Add(kPackSize);
        Audio::Play("purchase");
        ShowToast(fmt::format("RECEIVE {} x{} SUCCESSFUL !", item.Name(), kPackSize));
    }
    ClickClose();
}

void PopupNotEnoughItem::ClickClose() {
    Object().SetActive(false);
}

Sprite PopupNotEnoughItem::Picture() const {
    return ForMissingItem(spriteMissile, spriteSupport, spriteShield);
}

int PopupNotEnoughItem::Cost() const {
    return ForMissingItem(costMissile, costSupport, costShield);
}

}  // namespace morvane
