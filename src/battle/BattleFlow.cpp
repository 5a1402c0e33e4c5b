/*
 * Halts, resumes and leaves a battle, and charges energy for a level or a retry. Halting and
 * resuming switch the time scale, the sound and the paused flag together, and
 * GamePlayEventListener reads the scale to tell which state holds. Leaving goes through
 * ResumeBattle, so the next screen does not inherit stopped time.
 */
#include "battle/BattleFlow.h"

#include "battle/BattleEnd.h"
#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "core/Saturating.h"
#include "core/tables/LoadJsonQuest.h"
#include "online/SocialController.h"
#include "platform/audio/Audio.h"
#include "platform/base/Time.h"
#include "rewards/DailyMissionController.h"
#include "ui/SceneFading.h"
#include "ui/SoundController.h"

namespace morvane {

void HaltBattle() {
    Time::SetScale(0.0f);
    Audio::SetPaused(true);
    Constants::isGamePaused = true;
}

void ResumeBattle() {
    Time::SetScale(1.0f);
    ResumeAudio();
    Constants::isGamePaused = false;
}

void ResumeAudio() {
    if (SoundController::instance && SoundController::instance->isAudio) Audio::SetPaused(false);
}

void PlayMenuMusic() {
    if (!SoundController::instance) return;
    SoundController::instance->StopAllSound();
    SoundController::instance->PlaySound(SoundController::kMenuMusic);
}

void LeaveBattle(std::string_view scene) {
    Constants::SaveItem();
    if (const Ref<GamePlayEventListener> battle = GamePlayEventListener::instance) {
        battle->RightCanvas->SetActive(false);
        // Another pause would stop the fade half-way.
        battle->SetEnabled(false);
    }
    ResumeBattle();
    SceneFading::LeaveStandingStill(scene);
    PlayMenuMusic();
}

bool PayLevelEnergy() {
    const int cost = LoadJsonQuest::instance->quest.energy;
    // With a cost of 5 and 3 energy left, the noted lack is 2 and nothing is taken; exactly 5 is
    // enough and leaves 0.
    if (Constants::GetEnergy() < cost) {
        if (SocialController::instance)
            SocialController::instance->energyEnough = cost - Constants::GetEnergy();
        return false;
    }
    Constants::AddEnergy(-cost);
    if (Constants::GetEnergy() <= 0) Constants::isDropEngineToZeroToday = 1;
    // The day's tally stops at its limit instead of overflowing.
    Constants::energyUsedToday = SaturatingAdd(Constants::energyUsedToday, cost);
    RefreshDailyMissions();
    return true;
}

bool PayForRetry() {
    // PayLevelEnergy reads its cost from the quest table, so a retry without that table is refused
    // here, with no popup.
    if (!LoadJsonQuest::instance) return false;
    if (BattleEnd::RetryIsFree() || PayLevelEnergy()) return true;
    GamePlayEventListener::instance->popupNotEnough->SetActive(true);
    return false;
}

}  // namespace morvane
