#pragma once

#include "scenes/gameplay/BattleStage.h"

namespace morvane::scenes {

void AddHeader(BattleStage& stage);
// Returns the panel that holds the buttons, and its two places.
struct ItemPanel {
    SceneObject& buttons;
    SceneObject& leftPos;
    SceneObject& rightPos;
};
ItemPanel AddItemButtons(BattleStage& stage);
// The quest list, "READY", and the banners of the two endings.
void AddBanners(BattleStage& stage);
void AddPausePanel(BattleStage& stage, const ItemPanel& items);
void AddRevivePanel(BattleStage& stage);
void AddResultScreens(BattleStage& stage);
// For too little energy to retry, and for an item that has run out.
void AddShortagePopups(BattleStage& stage);

}  // namespace morvane::scenes
