#pragma once

#include <functional>
#include <span>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "rewards/Goods.h"

namespace morvane {

class Image;
class Text;

// One reward of a day, on its cell or in the dialog after a claim.
class BonusMiniItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> num;
    Ref<Text> name;  // Of the craft, for cards.
    std::function<Sprite(const Goods&)> pictureOf;

    void SetInfo(const Goods& goods);
    // Fills the slots in order, and hides those left over.
    static void Fill(std::span<const Ref<BonusMiniItem>> slots, std::span<const Goods> contents);
};

using RewardItem = BonusMiniItem;

}  // namespace morvane
