#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// The social hub: timers that run in every scene, and the not-enough panel.
// TODO(online): only what the menus call is here.
class SocialController : public Component {
public:
    static inline Ref<SocialController> instance;

    // Success, the user's id and the user's name.
    using LoginCallback = Callback<bool, const std::string&, const std::string&>;

    Ref<SceneObject> panelEnoughRecommend, popupReward;
    int energyEnough = 0;
    bool checkActiveSceneGift = true;

    void SetInfoEnough(int /*type*/) {}
    int GetBestScoreReal() const { return -1; }
    void ChoseShare() {}
    void logingame(LoginCallback /*callback*/) {}
    void login4online(LoginCallback /*callback*/) {}
};

}  // namespace morvane
