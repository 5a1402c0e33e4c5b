#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "rewards/Goods.h"

namespace morvane {

class Animator;
class Button;

// The lucky wheel. A spin takes a token, draws its prize and keeps it, all at the press; the wheel then
// turns to that slot, and shows the prize when it stops. So quitting mid-spin loses nothing.
class SpinWheel final : public Component {
public:
    static inline Ref<SpinWheel> instance;

    Ref<SceneObject> spinControl;             // The part that turns, under a pointer at the top.
    std::vector<Ref<SceneObject>> groupItem;  // The slots; each one's rotation is its place on the wheel.
    Ref<Button> btnSpinCenter;                // Its object's animator follows "isSpinning".
    Ref<SceneObject> disableButton, blackSpin, successEff;
    Ref<SceneObject> popupClose, bgHand, hand;  // The hint at the first visit.
    Ref<SceneObject> popupOkStart, popupGetPlane;
    Ref<Button> closeGetPlanePop;

    bool isRotate = false;
    int indexItem = 1;  // The slot drawn last, 1 to 12.

    // With no token, offers a video for one.
    void SpinStart();
    // Closes the wheel, unless it is turning.
    void SpinCancel();
    // Spins without a new draw, taking a token and keeping the prize drawn last.
    void ClickOkStart();
    void ClosePopupGetPlane();
    void ShowVideo();
    // The tokens, here and on the menu's button.
    void UpdateText();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void mmmVideoAdsComplete();
    void SetAngleSelectItem();
    void SetSpinning(bool spinning);
    void RunSpinWheel();
    void KeepPrize();
    void CheckReward();

    Goods prize_;  // Of the spin under way, already kept.

    // In degrees, and degrees a frame.
    float speed = 0.0f;
    float totalAngle = 0.0f;  // Still to turn.
    float part1 = 0.0f;       // It gathers speed down to here,
    float part2 = 0.0f;       // and brakes from here.
};

// The wheel's pointer, which each peg knocks aside with a tick.
class NodeSpinWheel final : public Component {
public:
    Ref<SceneObject> wheel;

    void OnAnimate() override;

private:
    int sector_ = 0;
};

}  // namespace morvane
