#pragma once

#include <vector>

#include "platform/base/PerRun.h"
#include "platform/base/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Text;

// The result screen, of a win or of a loss: it closes the battle and shows what its end stored and earned.
class WinControl : public Component {
public:
    static inline Ref<WinControl> instance;
    // The screen has opened, with the battle's outcome stored before it.
    static inline Signal<>& shown = PerRun<Signal<>>();

    Ref<Text> txtGold, txtCrystal, txtKill, txtScore, txtBestScore;
    Ref<Button> btnRetry, btnNextLevel, btnHome, btnAdsX2;  // each may be absent
    Ref<Component> animResult;                              // enabled when a button is pressed to leave

    Ref<SceneObject> card;
    Ref<Text> txtNameCard, txtNumberCard;
    Ref<Image> imgCardDrop;
    std::vector<Sprite> listSpriteCard;
    int typeCard = 0;    // the index of the craft whose cards dropped
    int numberCard = 0;  // how many of them the player now holds

    Ref<SceneObject> popupRateGame;
    bool isShowRequire = true;                  // holds the rating prompt back
    Ref<SceneObject> arrowTutorial, panelDark;  // shown when a menu tutorial is due

    void ShowDropCard();
    // The advert button.
    void ShowShare();
    void mmmAdsCompleted();

    void ClickRetry();
    void ClickNextLevel();
    void ClickHome();

    void ShowRateGame();
    void ShowPopupRequire();
    void ClickMorvaneReskin();

    void OnCreate() override;
    void OnStart() override;

private:
    void CloseBattle();
    void ShowWin();
    void ShowFigures();
    void HideAdvertOffer();
    void Leave(std::string_view scene);

    bool advertPaid_ = false;
};

}  // namespace morvane
