/*
 * Adds the tutorial to a battle stage that is already built. It creates the practice targets, the
 * wingman, the gold wave and the script object, then gives TutorialManager references to these and
 * to the stage's own buttons, shield and support plane. It also replaces the background's
 * scrolling and finally adds the hints. In any other level it changes nothing.
 */
#include "scenes/tutorial/TutorialLevel.h"

#include <fmt/core.h>

#include "battle/BattleLayers.h"
#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "battle/scenery/MapController.h"
#include "craft/MyPlaneController.h"
#include "platform/animation/NamedPath.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Button.h"
#include "scenes/gameplay/enemies/EnemyParts.h"
#include "scenes/tutorial/BattleHints.h"
#include "tutorial/AISupportController.h"
#include "tutorial/EnemyTutorial.h"
#include "tutorial/GoldWave.h"
#include "tutorial/MapTutorial.h"
#include "tutorial/TutorialManager.h"

namespace morvane::scenes {
namespace {

// The first hint halts the targets just short of their paths' ends. None stops above the craft, so
// the player has to steer to hit them.
constexpr std::array<std::array<Vec2, 4>, 3> kTargetPaths{{
    {{{1.4f, 4.8f}, {0.2f, 3.9f}, {-1.3f, 3.7f}, {-1.6f, 2.7f}}},
    {{{-1.6f, 4.8f}, {-0.8f, 3.4f}, {0.5f, 3.3f}, {0.7f, 2.5f}}},
    {{{-0.4f, 4.8f}, {0.6f, 3.8f}, {1.5f, 2.9f}, {1.7f, 1.7f}}},
}};

// The background's layers are all back where they began after this many units.
constexpr float kSceneryPeriod = 80.0f;

// Builds one ship, its path and its marker. Index must be below the number of paths, or `at`
// throws.
void AddTarget(SceneObject& targets, SceneObject& paths, std::size_t index) {
    const auto& nodes = kTargetPaths.at(index);
    SceneObject& ship = AddPicture(targets, "practiceTarget", "enemies/enemy1", order::kEnemy, nodes.front());
    ship.Add<CircleCollider>(layer::kGamePlay, 0.3f);

    auto& target = ship.Add<EnemyTutorial>();
    target.pathName = fmt::format("PracticePath{}", index + 1);
    // The target finds its path by name, so both use the same string. The path goes under the
    // tutorial group and not under the targets, which start switched off.
    paths.AddChild(target.pathName).Add<NamedPath>(target.pathName, std::vector(nodes.begin(), nodes.end()));
    target.timeStart = 1.0f;
    target.timeDelay = 0.2f * static_cast<float>(index);
    // A later start is made up for by a shorter run: delay and run add up to 2.6 for each target.
    // The third waits 0.4 and runs 2.2.
    target.timeRun = 2.6f - target.timeDelay;

    // Above the hint's shade.
    SceneObject& marker = AddPicture(ship, "target", "enemies/target", order::kEnemy);
    marker.Get<SpriteRenderer>().layer = SortingLayer::Tutorial;
    marker.SetScale(1.3f);
    // Pulses between 1.3 and 1.6 times its size, in real time, so it keeps moving while a hint
    // holds the game still.
    tween::ScaleTo(marker, 1.6f,
                   {.time = 0.5f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong, .realTime = true});
    marker.SetActive(false);
    target.target = marker;
}

SceneObject& AddPracticeTargets(SceneObject& parent) {
    SceneObject& targets = AddSwitchedOff(parent, "waveEnemyTutorial");
    for (std::size_t index = 0; index < kTargetPaths.size(); ++index) AddTarget(targets, parent, index);
    return targets;
}

SceneObject& AddWingman(SceneObject& parent) {
    SceneObject& ship = AddSwitchedOff(parent, "aiSupport", {3.2f, -6.0f});
    ShowRig(ship, "craft12", "4-4", order::kDrone);
    auto& wingman = ship.Add<AISupportController>();
    wingman.fireBullet = ship.AddChild("fireBullet", {0.0f, 0.44f});
    // Switched off separately from the ship, so showing the wingman doesn't show its field as
    // well.
    wingman.skillDestroy = AddSwitchedOff(ship, "skillDestroy");
    ShowRig(*wingman.skillDestroy, "destroy_field", "idle", order::kPlayerShot);
    return ship;
}

// The scenery follows this object, whichever component moves it.
void TakeOverScrolling(SceneObject& background) {
    background.Get<MapController>().SetEnabled(false);
    auto& scroll = background.Add<MapTutorial>();
    scroll.speed = 0.012f;
    // One full period down, the layers look as they did at the start, so the jump back can't be
    // seen.
    scroll.posRespawn = -kSceneryPeriod;
}

}  // namespace

// Call it once the player's craft, the support planes, the HUD buttons and the background exist.
// They are looked up and used here without a check for null or an empty list.
void AddTutorialLevel(BattleStage& stage) {
    if (!IsTutorialLevel()) return;
    GamePlayEventListener& battle = *stage.controller;
    SceneObject& group = stage.root->AddChild("tutorial");

    // The script's object stays switched off while its fields are filled in.
    battle.tutorialManager = AddSwitchedOff(group, "tutorialManager");
    auto& script = battle.tutorialManager->Add<TutorialManager>();
    // The battle and the script share one wave object, so switching it on through either is seen
    // by both.
    script.practiceTargets = battle.waveEnemyTutorial = AddPracticeTargets(group);
    script.aiSupport = AddWingman(group);
    script.goldWave = AddSwitchedOff(group, "goldWave").Add<GoldWave>().Object();
    script.support = battle.supportPlane.front();
    script.shield = stage.root->FindInChildren<MyPlaneController>()->shield;

    script.buttonSupport = battle.support->Object();
    script.buttonShield = battle.shield->Object();
    script.panelRight = script.buttonShield->Parent();
    // Hides the shield button along with whatever else is in the same panel.
    script.panelRight->SetActive(false);

    TakeOverScrolling(stage.root->FindInChildren<MapController>()->Object());
    AddBattleHints(stage, script);
}

}  // namespace morvane::scenes
