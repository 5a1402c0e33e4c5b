#pragma once

#include "core/Constants.h"
#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class ScrollView;

// The popup for a player who lacks gold, crystals or energy.
class RecommendControl final : public Component {
public:
    static inline Ref<RecommendControl> instance;

    // Which of them it serves (a RewardedAdsType). Its looks, its video button and its way to the shop all
    // follow this rather than Constants::TypeTabTop, which the shop's pages set as well while it is open.
    int lacking = RewardedAdsType::ENERGY;
    Signal<int> served;  // For its looks.

    Ref<Button> btnClose;
    Ref<SceneObject> popup, newTag, greyOvelay;
    Ref<ScrollView> slideItemContent;  // The shop's item page, which ends with the energy packs.

    // From now on it serves that resource, open or not.
    void Serve(int type);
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
