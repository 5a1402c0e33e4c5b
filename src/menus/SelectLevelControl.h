#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class ScrollView;
class Text;

// The level map: its header, the choice of a level, and paying for the battle.
class SelectLevelControl final : public Component {
public:
    static inline Ref<SelectLevelControl> instance;

    Ref<Button> back, tapHide, okNotEnough;
    Ref<Text> textCoin, textCrystal, textEnergy, textCounter, txtStarCollected;
    Ref<SceneObject> panelLevelSelected, panelSetting, popupNotEnough;
    Ref<ScrollView> scrollView;
    std::vector<Ref<SceneObject>> levelPos;  // By level.
    Ref<SceneObject> bossFinal;              // Appears once the top of the map has been seen.
    // What the tutorial points at.
    Ref<Button> level1, level3, level4, btnFight;

    // Gold, crystals and energy.
    void UpdateText();
    // `time` is the seconds to the next point of energy.
    void UpdateTextEnergy(int time);

    void ClickLevel(int level);
    void ClickFight();
    void TapHide();
    void OkNotEnough();
    void LoadMenu();
    void ClickSetting();
    // The games platform's own views.
    static void ShowRank();
    static void ShowAchievement();
    static void ShowShare();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void ScrollToNextLevel();
    void GoBack();

    bool isClickBack = false;
};

}  // namespace morvane
