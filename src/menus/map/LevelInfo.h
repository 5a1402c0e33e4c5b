#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// One craft whose cards a level can drop.
class ItemRewardLevel final : public Component {
public:
    Ref<Image> imgIcon;
    Ref<Text> txtNumber, txtName;
};

// The level panel: each time it is shown it describes Constants::currentLevel, whose quest file is loaded.
class LevelInfo final : public Component {
public:
    struct QuestRow {
        Ref<SceneObject> object, complete;
        Ref<Text> questName, require, reward;
        Ref<Image> rewardImg;
    };

    Ref<Text> txtLevel, txtNameLevel, txtEnergyUse, txtSlogan;
    std::vector<QuestRow> questList;
    Sprite gold, crystal, star, energy;
    std::vector<Ref<SceneObject>> starList;
    Ref<SceneObject> fxGold, fxCrystal;
    std::vector<Ref<ItemRewardLevel>> listItem;
    std::vector<Sprite> listSpriteIcon;  // By craft.

    // Pays quest `id` (from 1) if it is met and not yet paid. The battle normally has.
    void ClaimQuest(int id);

    // Shows the name of the level's region.
    void GetNameLevel();

    void OnEnable() override;

private:
    void ShowQuests();
    void ShowCardDrops();
    Sprite RewardIcon(std::string_view kind) const;
};

}  // namespace morvane
