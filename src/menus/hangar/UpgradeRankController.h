#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The rank screen: spends the current craft's cards on its next rank, or on unlocking it.
class UpgradeRankController final : public Component {
public:
    static inline Ref<UpgradeRankController> instance;

    std::vector<Ref<SceneObject>> listPlane;  // By craft.
    std::vector<Ref<SceneObject>> listRank;   // By rank.
    // The skills of the ranks above the first.
    std::vector<Ref<Button>> listButtonTab;
    std::vector<Ref<Text>> listContentRank;
    Ref<Text> txtName, txtUpgradeTier, txtNumberCard, txtGetInStage, txtUpgrade;
    Ref<Button> btnClose, btnBuyCard, btnUpgrade;
    Ref<SceneObject> be;  // Takes the buttons' place at the highest rank.
    Ref<SceneObject> fxUpgradeRank;
    Sprite spriteEnough, spriteNotEnough;

    void SetInfo();
    void ClickTabRank(int tab);
    void ClickUpgrade();
    void ClickBuyCard();
    void ClickClose();

    void OnCreate() override;
    void OnEnable() override { SetInfo(); }
    void OnUpdate() override;

private:
    void ShowProgress();

    int cardsShown_ = 0;
};

}  // namespace morvane
