#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

struct MenuStage;

// What lasts for the whole run: VIP, the missions' counting and the craft offers.
void AddRewardServices(SceneObject& root);
// All that the menu has of the rewards.
void AddRewardPanels(MenuStage& stage);

// Its parts.
void AddShop(MenuStage& stage);
void AddChests(MenuStage& stage);
void AddMarket(MenuStage& stage);
void AddWheel(MenuStage& stage);
void AddLoginBonus(MenuStage& stage);
void AddMissions(MenuStage& stage);
void AddTableMissions(MenuStage& stage);

}  // namespace morvane::scenes
