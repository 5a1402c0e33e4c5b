#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;

// A banner for whichever of the two finest craft the player still lacks.
class NewPlanePromotion final : public Component {
public:
    static constexpr int kPhoenix = 11;
    static constexpr int kDarkBuster = 12;

    Ref<Image> renderer;
    Sprite phoenixPlaneBanner, DarkBusterPlaneBanner;
    int showingPlaneId = kPhoenix;

    // Takes the carousel to that craft.
    void GotoPlane();
    void ClickClose() { Object().SetActive(false); }

    void OnEnable() override;
};

}  // namespace morvane
