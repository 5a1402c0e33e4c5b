#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The texts of the battle's header and item buttons, and the kill-streak bonus.
class UITextControl : public Component {
public:
    static inline Ref<UITextControl> instance;

    Ref<Text> mLv, levelTxt;
    Ref<Text> scoreTxt, hitTxt, mGoldGetInGame;
    Ref<Text> rocketTxt, supportTxt, shieldTxt;
    Ref<SceneObject> popupEnoughItem;
    Ref<SceneObject> panelTipUpgrade;

    // The pause panel's two side buttons, and their pictures.
    Ref<Button> leftHand, rightHand;
    Sprite activeControl, notActiveControl;

    // Runs whenever gold is added.
    void CheckHitReward();

    void CloseTipUpgrade();
    void GoUpgrade();
    // For trying the result screens; no button of the game calls them.
    void ClickWin();
    void ClickLose();

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowLevel();
    void ShowScore(int score);
    void ShowHits(int hits);
    void PayStreak(bool& paid, int bonus);
    Task Pulse();

    // Whether the first bonus, and one of the later ones, has been paid in this round of the streak.
    bool counter1 = false;
    bool counter2 = false;
};

}  // namespace morvane
