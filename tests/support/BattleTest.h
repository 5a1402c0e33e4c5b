#pragma once

#include <gtest/gtest.h>

#include "battle/BattleEnd.h"
#include "battle/GamePlayEventListener.h"
#include "battle/MapControll.h"
#include "core/Constants.h"
#include "core/tables/LoadJsonQuest.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "driver/Sortie.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"

namespace morvane {

// The real game, taken from its menu straight into a battle whose waves never come.
class BattleTest : public ::testing::Test {
protected:
    static constexpr int kEnergyCost = 5;

    BattleTest() {
        game.Until("Menu");
        LoadJsonQuest::instance->quest = {.energy = kEnergyCost, .listQuest = {{.name = "None"}}};
    }

    // Returns once the header is in place and the craft has flown in.
    void Enter(int level) {
        Load(level);
        StopWaves();
        if (level != Constants::kTutorialLevel) game.Wait(5.5f);
    }

    // Only as far as the first frame, and with the waves left on.
    void Load(int level) {
        Constants::currentLevel = level;
        Scenes::Load("GamePlay");
        game.Frame();
    }

    void Win() {
        BattleEnd::Win();
        AwaitPanel("winResult");
    }

    void Die() {
        Craft().energy = 0.0f;
        AwaitPanel("saveMePanel");
    }

    void Lose() {
        Die();
        game.TapWhenReady("noSave");
        AwaitPanel("loseResult");
    }

    void AwaitPanel(std::string_view name) {
        game.WaitUntil([name] { return Driver::IsActive(name); }, name);
        game.Frame();
    }

    static GamePlayEventListener& Controller() { return *GamePlayEventListener::instance; }

    Driver game;
};

}  // namespace morvane
