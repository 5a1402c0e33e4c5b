/*
 * Puts together the hostile side of a battle. The templates go into the pools first; then the
 * "enemies" group receives the harmless zone, the emitters, the bosses, and the two path groups
 * with a spawner for each. The same four bosses are handed to both spawners, and MapControll gets
 * the spawners switched off, together with their paths.
 */
#include "scenes/gameplay/enemies/AddEnemies.h"

#include "battle/BattleLayers.h"
#include "battle/BattleMode.h"
#include "battle/MapControll.h"
#include "battle/pools/GameManager.h"
#include "battle/scenery/CameraShake.h"
#include "enemies/Boundary3Control.h"
#include "enemies/CamiAni.h"
#include "enemies/waves/WaveControl.h"
#include "enemies/waves/WaveEndless.h"
#include "enemies/waves/WaveManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "scenes/gameplay/BattleStage.h"
#include "scenes/gameplay/enemies/Bosses.h"
#include "scenes/gameplay/enemies/EnemyFire.h"
#include "scenes/gameplay/enemies/EnemyParts.h"
#include "scenes/gameplay/enemies/EnemyTemplates.h"
#include "scenes/gameplay/enemies/FlightPaths.h"

namespace morvane::scenes {
namespace {

// Captains set out from their spawner.
constexpr Vec2 kSpawnerPosition{0.0f, 6.0f};
constexpr float kShakeReach = 0.09f;

// Works for any component that has an enemyList and a boss field. Both are filled while the object
// is still switched off.
template <class Spawner>
SceneObject& AddSpawner(SceneObject& parent, std::string name,
                        const std::array<Ref<SceneObject>, 4>& bosses) {
    SceneObject& object = AddSwitchedOff(parent, std::move(name), kSpawnerPosition);
    auto& spawner = object.Add<Spawner>();
    spawner.enemyList = {object.AddChild("enemyHeading")};
    spawner.boss = bosses;
    return object;
}

void AddCameraShake(SceneObject& camera) {
    auto& shake = camera.Add<CameraShake>();
    shake.shakeAmount = kShakeReach;
    // Disabled at the start, so that the camera rests until something enables the shake; CamiAni
    // holds the reference to it.
    shake.SetEnabled(false);
    camera.Add<CamiAni>()._ani = shake;
}

// A strip along the top of the screen, so that shots don't kill what hasn't come into view. It has a
// layer of its own that enemy bullets don't meet: those from above would come down looking dangerous.
void AddHarmlessZone(SceneObject& parent) {
    constexpr const char* kLayer = "ShotLimit";
    Physics::EnableContacts(kLayer, layer::kPlayerShot);
    SceneObject& zone = parent.AddChild("boundary3", {0.0f, 4.5f});
    // Half a unit high around y = 4.5, so it spans 4.25 to 4.75.
    zone.Add<BoxCollider>(kLayer, Vec2(8.0f, 0.5f));
    zone.Add<Boundary3Control>();
}

}  // namespace

void AddEnemies(BattleStage& stage) {
    SetShipTemplates(*stage.pools);
    SetHazardTemplates(*stage.pools);
    SetItemTemplates(*stage.pools);
    AddCameraShake(*stage.camera);

    SceneObject& group = stage.root->AddChild("enemies");
    AddHarmlessZone(group);
    // AddEnemyFire has to run first: it sizes the launcher's slot list, into which the bosses then
    // mount their emitters.
    const auto bosses = AddBosses(stage, group, AddEnemyFire(stage, group));

    MapControll& setup = *stage.setup;
    setup.pathListNew = AddPathGroup(group, "pathListNew", "new_format");
    setup.waveManagerNew = AddSpawner<WaveManager>(group, "waveManagerNew", bosses);
    setup.pathList = AddPathGroup(group, "pathList", "old_format");
    // Endless waves are for offline play only; an online match gets WaveControl even if the battle
    // is endless.
    setup.waveManager = IsEndlessBattle() && !IsOnlineMatch()
                            ? AddSpawner<WaveEndless>(group, "waveManager", bosses)
                            : AddSpawner<WaveControl>(group, "waveManager", bosses);
}

}  // namespace morvane::scenes
