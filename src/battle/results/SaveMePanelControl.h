#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Text;

// Gives a fallen player ten seconds to revive, for crystals or for an advert.
class SaveMePanelControl : public Component {
public:
    static constexpr int BASE_COST = 10;

    Ref<SceneObject> plane;
    Ref<Button> save, noSave, btnWatchAd;
    Ref<Text> timer, costTxt;
    Ref<Image> countdown;
    Ref<SceneObject> popupNotEnough;  // of crystals

    void SaveClick();
    void NoSaveClick();
    void WatchAds();
    // Does nothing once the offer is over.
    void mmmRevival();

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float waitTime = 0.0f;
    int costSaveMe = 0;
};

}  // namespace morvane
