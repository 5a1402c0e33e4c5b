#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;

// In crystals. It rises with the number of refills ever bought.
int EnergyRefillPrice();

// Gives an energy button the picture that says whether a refill can be paid, each time it is shown.
class BannerShow final : public Component {
public:
    Ref<Image> btnBuyEnegry;
    Sprite enableBtn, disBtn;

    void OnEnable() override;
};

}  // namespace morvane
