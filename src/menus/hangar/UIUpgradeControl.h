#pragma once

#include <string>
#include <vector>

#include "menus/hangar/Price.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Rig;
class Text;
class UpgradeAnimDisplay;

// The craft upgrade screen: one level a press, for gold or for crystals.
//
// An earlier version's save may leave a timed upgrade pending. It ends only by paying to skip the wait.
class UIUpgradeControl final : public Component {
public:
    static inline Ref<UIUpgradeControl> instance;

    Ref<Button> upgradeGold, upgradeCrystal, btnYes;
    Ref<Text> costGold, costCrystal, level, txtName, txtLevel, txtSpeedAtt, txtCrystalSkip;
    Ref<SceneObject> upgradeExplosion, bgSpeedAtt, groupWaitUpgrade, panelSkipTime;
    // Points to the boosters once the craft can rise no more: on reaching its maximum, and on a press there.
    Ref<SceneObject> upgradeBanner;
    // By craft. The escorts are children of their craft.
    std::vector<Ref<SceneObject>> main, sp1, sp2;
    std::string level1Anim, level2Anim, updateAnim;

    int currentLevel = 1;

    // Shows the current craft as its level has it.
    void SetAnimationMain();

    void UpgradeClickGold() { Buy(Currency::Gold, goldUpgrade); }
    void UpgradeClickCrystal() { Buy(Currency::Crystals, crystalUpgrade); }
    // Leaves for the shop canvas.
    void ItemClick();

    // Plays the growth or the flash of a craft with four stages.
    void ShowUpgradeAnimation4Level() const;

    void ClickSkipUpgrade();
    void ClickCrystalSkip();
    void ClickVideoAds();
    void ClickCloseSkip();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(Currency currency, int price);
    void BlockButtons(bool blocked);
    void CheckCostUpgrade();
    void ShowHeadline(std::string_view atMaximum);
    void StoreLevel();
    Task ChangeUgrade();
    std::array<Rig*, 3> Rigs() const;
    void LoopStage() const;

    Ref<UpgradeAnimDisplay> upgradeAnimDisplay;  // Empty unless the craft shown has four stages.
    int goldUpgrade = 0;
    int crystalUpgrade = 0;
    bool isClickUpgrade = false;
};

}  // namespace morvane
