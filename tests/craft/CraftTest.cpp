/*
 * Sets up the battle scene for the craft tests and gives them short ways to act on it. The
 * constructor replaces the tuned tables once; Enter then loads a fresh battle for each sortie, and
 * the other helpers work on the craft of that battle, so they need an Enter first.
 */
#include "craft/CraftTest.h"

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "core/Constants.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "driver/Sortie.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/persistent/CoreServices.h"

namespace morvane {

CraftTest::CraftTest() {
    scenes::AddCoreServices(Scenes::Root());
    // The frame comes before the tables are touched, because the instance read next belongs to the
    // services just added.
    Frames();
    auto& boosters = *LoadJsonUpgradeItem::instance;
    boosters.upgradeMissile.upgrade = {{.attack = 100, .speed = 6, .number = kMissiles}};
    boosters.upgradeShield.upgrade = {
        {.defend = kShieldPoints, .duration = static_cast<int>(kShieldSeconds)}};
    boosters.upgradeSupport.upgrade.assign(5, {.attack = 100, .duration = 10});
    Constants::defendPlane = kDefence;
    Constants::energyPlane = static_cast<int>(kHp);
    Scenes::Register("GamePlay", scenes::GamePlayScene());
}

void CraftTest::Enter(Sortie sortie) {
    // The scene reads its sortie from these values, so they are set before it loads. Craft count
    // from 1, their saved levels from 0.
    Constants::currentLevel = sortie.level;
    Constants::currentPlane = sortie.craft;
    Constants::SetLevelPlane(sortie.craft - 1, sortie.weaponLevel);
    Constants::SetLevelRankPlane(sortie.craft - 1, sortie.rank);
    Scenes::Load("GamePlay");
    Frames();
    StopWaves();
    // The limit of 200 frames turns a craft that never arrives into a failure instead of an
    // endless loop.
    for (int frame = 0; frame < 200 && !Craft().isFirstMove; ++frame) Frames();
    ASSERT_TRUE(Craft().isFirstMove);
    Craft().isFire = false;
}

SceneObject& CraftTest::Place(std::string_view tag, Vec2 offset) {
    SceneObject& thing = Scenes::Root().AddChild("thing", Craft().Object().Position() + offset);
    thing.SetTag(tag);
    thing.Add<CircleCollider>(tag == ListTag::TAG_ENEMY ? layer::kGamePlay : layer::kEnemyShot, 0.1f);
    thing.SetActive(true);
    return thing;
}

// Being used up shows as the thing being switched off. It is destroyed either way, so it cannot
// touch the craft again in a later frame.
bool CraftTest::Touch(std::string_view tag) {
    SceneObject& thing = Place(tag);
    Frames();
    const bool used = !thing.Active();
    thing.Destroy();
    return used;
}

void CraftTest::Die() {
    Craft().energy = 0.0f;
    Frames();
}

// Undoes by hand what a death left behind: the panel, the empty HP, the inactive craft and the
// pause.
void CraftTest::Revive() {
    Craft().saveMePanel->SetActive(false);
    Craft().energy = kHp;
    Craft().Object().SetActive(true);
    Craft().CheckBullet();
    Constants::isGamePaused = false;
}

std::vector<SceneObject*> CraftTest::Shots(std::string_view name) {
    std::vector<SceneObject*> shots;
    Physics::ForEachCollider([&](Collider& collider) {
        SceneObject& object = collider.Object();
        // The layer alone is not enough: requiring a Body keeps out colliders that do not fly, so
        // that only projectiles are counted.
        if (collider.Layer() != layer::kPlayerShot || !object.TryGet<Body>()) return;
        if (name.empty() || object.Name() == name) shots.push_back(&object);
    });
    std::ranges::stable_sort(shots, {}, [](const SceneObject* shot) { return shot->Position().x; });
    return shots;
}

void CraftTest::FireOnce() {
    Craft().isFire = true;
    Frames();
    Craft().isFire = false;
}

}  // namespace morvane
