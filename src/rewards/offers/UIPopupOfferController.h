#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class ScrollSnapRectOffer;
class Text;

// One page of the popup.
struct ItemLevelOffer {
    Ref<Text> txtName, txtInfo;
    Ref<Image> picture;
};

// The offers' popup. In the menu it opens from a button that shows while an offer runs; in a battle it
// runs the offer check at the result screen, and opens over that when an offer begins.
class UIPopupOfferController final : public Component {
public:
    Ref<SceneObject> other;  // The popup itself.
    Ref<ScrollSnapRectOffer> scroller;
    std::vector<ItemLevelOffer> pages;
    std::vector<Sprite> craftPictures;
    Ref<Text> txtTime, txtPrice;
    Ref<Button> btnBuy;
    Ref<SceneObject> ownedMark;

    // The menu's button.
    void OpenOffer();
    void CloseOffer();
    void BuyPack();
    void CheckShowBtnOffer();

    void OnStart() override;

private:
    void CheckAfterBattle();
    void Present();
    void ShowSelected();
    Task KeepTime();

    TaskHandle clock_;
};

}  // namespace morvane
