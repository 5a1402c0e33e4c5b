#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class ScrollView;

// The popup for a player who lacks gold, crystals or energy (Constants::TypeTabTop says which).
class RecommendControl final : public Component {
public:
    static inline Ref<RecommendControl> instance;

    Ref<Button> btnClose;
    Ref<SceneObject> popup, newTag, greyOvelay;
    Ref<ScrollView> slideItemContent;  // The shop's item page, which ends with the energy packs.

    // Goes to the shop's page for what is lacking.
    void OpenShop();
    // Only counts the press.
    void OpenVideo();
    void CloseRecommend();
    void ShowVideoButton(bool isShown);

    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace morvane
