/*
 * Starts a chosen battle by writing into the static fields of Constants, then plays it one pilot
 * step at a time. The choices must be in those fields before the GamePlay scene loads, so Enter
 * equips the craft first and loads last. Fight expects a loaded battle and reads its outcome and
 * totals back from the same shared fields.
 */
#include "driver/Sortie.h"

#include <fmt/format.h>

#include "battle/MapControll.h"
#include "core/Constants.h"
#include "core/tables/LoadJsonQuest.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "menus/CurrentCraft.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "tutorial/TutorialController.h"

namespace morvane {
namespace {

constexpr int kFramesBetweenCounts = 30;

// An inactive object hides its whole subtree: an active root with two active leaves and an
// inactive child of three counts as 3.
int CountActive(const SceneObject& object) {
    if (!object.ActiveInScene()) return 0;
    int count = 1;
    for (const auto& child : object.Children()) count += CountActive(*child);
    return count;
}

}  // namespace

void Sortie::Equip(Driver& driver) const {
    if (Driver::Scene().empty()) {
        Settings::SetInt(TutorialController::kFirstRunKey, 1);
        driver.Until("Menu");
    }
    // Craft are numbered from 1 but these tables from 0, so craft 3 writes index 2 while
    // currentPlane stays 3. The optionals are tested for presence, not for zero, so rank 0 is
    // still written.
    Constants::SetLockPlane(craft - 1, 1);
    if (craftLevel) Constants::SetLevelPlane(craft - 1, *craftLevel);
    if (rank) Constants::SetLevelRankPlane(craft - 1, *rank);
    Constants::currentPlane = craft;
    CurrentCraft::PrepareForBattle();
}

void Sortie::Enter(Driver& driver) const {
    Equip(driver);
    Constants::isplayonline = 0;
    Constants::isEnless = endless ? 1 : 0;
    Constants::levelLose = endless ? Constants::kEndlessLevel : level;
    Constants::currentLevel = Constants::levelLose;
    LoadJsonQuest::instance->LoadJsonDataQuest(fmt::format("QuestLevel{}", Constants::levelLose));
    Scenes::Load("GamePlay");
    driver.Frame();
}

void StopWaves() {
    MapControll::instance->waveManager->SetActive(false);
    MapControll::instance->waveManagerNew->SetActive(false);
}

std::string BattleReport::ToJson() const {
    return fmt::format(
        R"({{"result":"{}","seconds":{:.1f},"score":{},"kills":{},"gold":{},"hp":{},"peak_objects":{}}})",
        result, seconds, score, kills, gold, hp, peakObjects);
}

BattleReport Fight(Driver& driver, Pilot& pilot, float mostSeconds) {
    const Ref<MyPlaneController> craft = MyPlaneController::instance;
    const double began = Time::UnscaledNow();
    const auto shotDown = [] { return Constants::lose || Constants::isSaveMe; };

    BattleReport report;
    for (int step = 0; craft && !Constants::won && !shotDown() && report.seconds < mostSeconds; ++step) {
        pilot.Step(driver);
        const double elapsed = Time::UnscaledNow() - began;
        // Once the first shot has started the boss clock, pauses in fire count too while a boss
        // remains. report.seconds still holds the previous step's time, so from 10.0 to 10.5 adds
        // 0.5; updating it first would add nothing.
        const bool fightingBoss = Constants::countBoss > 0 && (Constants::isFire || report.bossSeconds > 0.0);
        if (fightingBoss) report.bossSeconds += elapsed - report.seconds;
        report.seconds = elapsed;
        // Walks the whole scene tree, hence only at steps 0, 30, 60 and so on.
        if (step % kFramesBetweenCounts == 0)
            report.peakObjects = std::max(report.peakObjects, CountActive(Scenes::Root()));
    }
    report.result = Constants::won ? "won" : shotDown() ? "lost" : "timeout";
    report.score = Constants::lastscore;
    report.kills = Constants::totalHit;
    report.gold = Constants::mGoldGetInGame;
    // Rounds up, so that a craft with 0.2 energy left reports 1 rather than 0; energy below zero
    // gives 0.
    report.hp = craft ? static_cast<int>(std::ceil(std::max(craft->energy, 0.0f))) : 0;
    pilot.LetGo(driver);
    return report;
}

}  // namespace morvane
