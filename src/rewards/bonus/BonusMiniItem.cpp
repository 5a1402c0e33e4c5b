/*
 * Draws a reward as a picture, a number and a name, and deals a list of rewards out over fixed
 * slots.
 */
#include "rewards/bonus/BonusMiniItem.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {

void BonusMiniItem::SetInfo(const Goods& goods) {
    icon->sprite = pictureOf(goods);
    // A craft has its name in place of an amount.
    num->SetText(goods.kind == Good::Craft ? CraftName(goods.craft) : std::to_string(goods.amount));
    name->SetText(goods.kind == Good::Cards ? CraftName(goods.craft) : "");
}

void BonusMiniItem::Fill(std::span<const Ref<BonusMiniItem>> slots, std::span<const Goods> contents) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Rewards beyond the last slot are not drawn.
        SetShown(slots[i], i < contents.size());
        if (i < contents.size()) slots[i]->SetInfo(contents[i]);
    }
}

}  // namespace morvane
