#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// Halts a battle to sell ten more of the item that has run out (Constants::buyMoreItem).
class PopupNotEnoughItem : public Component {
public:
    Ref<Text> txtContentEnoughItem, txtCrystal, txtCost;
    Ref<Image> imgIcon;
    Sprite spriteMissile, spriteSupport, spriteShield;
    int costMissile = 15;  // crystals
    int costSupport = 25;
    int costShield = 15;

    void ClickBuyItem();
    void ClickClose();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite Picture() const;
    int Cost() const;
};

}  // namespace morvane
