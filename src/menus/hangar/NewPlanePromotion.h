#pragma once

#include "core/Fleet.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;

// A banner for whichever of the two finest craft the player still lacks.
class NewPlanePromotion final : public Component {
public:
    Ref<Image> renderer;
    Sprite phoenixPlaneBanner, DarkBusterPlaneBanner;
    int showingPlaneId = kPhoenixCraft;

    // Takes the carousel to that craft.
    void GotoPlane();
    void ClickClose() { Object().SetActive(false); }

    void OnEnable() override;
};

}  // namespace morvane
