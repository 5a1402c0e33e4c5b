/*
 * Creates the bullet pools that the scene has not supplied. A table ties each pool field to its
 * template, its starting length and the condition under which it is wanted. OnStart walks the
 * table, builds an ObjectPooler on a child object for each row that applies, and stores it in the
 * field. Fields of rows that do not apply stay empty, so their users must expect that.
 */
#include "battle/pools/ObjectPoolerManager.h"

#include "battle/BattleMode.h"
#include "core/Constants.h"

namespace morvane {
namespace {

using Manager = ObjectPoolerManager;

enum class Need { Always, Craft11, Craft12 };

constexpr int kUsualLength = 30;

// One row of the table. The member pointers name fields of the manager, so the table can be
// constant and is applied to the instance in OnStart.
struct BulletPool {
    Ref<ObjectPooler> Manager::*pool;
    ObjectTemplate Manager::*bullet;
    int length = kUsualLength;
    Need need = Need::Always;
};

// With no pool supplied by the scene and a craft other than 11 or 12, outside the tutorial, 28
// rows apply: 25 of 30 copies and three of 8, 15 and 20, which makes 793. Craft 11 adds four rows,
// or 120 copies.
constexpr BulletPool kBulletPools[] = {
    {&Manager::dan4, &Manager::dan4Prefab},
    {&Manager::rocket, &Manager::rocketPrefabs, 8},
    {&Manager::bullet1_1, &Manager::bullet1Prefab1},
    {&Manager::bullet1_2, &Manager::bullet1Prefab2},
    {&Manager::bullet2, &Manager::bullet2Prefab},
    {&Manager::bullet3, &Manager::bullet3Prefab},
    {&Manager::bullet4, &Manager::bullet4Prefab, 15},
    {&Manager::bullet5, &Manager::bullet5Prefab},
    {&Manager::bullet6, &Manager::bullet6Prefab},
    {&Manager::bullet7_1, &Manager::bullet7Prefab1},
    {&Manager::bullet7_2, &Manager::bullet7Prefab2},
    {&Manager::bullet8, &Manager::bullet8Prefab, 20},
    {&Manager::bullet9, &Manager::bullet9Prefab},
    {&Manager::bullet10_1, &Manager::bullet10Prefab1},
    {&Manager::bullet10_2, &Manager::bullet10Prefab2},
    {&Manager::bulletSP1, &Manager::bulletSPPrefab1},
    {&Manager::bulletSP2, &Manager::bulletSPPrefab2},
    {&Manager::bulletSP3_1, &Manager::bulletSPPrefab3_1},
    {&Manager::bulletSP3_2, &Manager::bulletSPPrefab3_2},
    {&Manager::bulletSP4, &Manager::bulletSPPrefab4},
    {&Manager::bulletSP5, &Manager::bulletSPPrefab5},
    {&Manager::bulletSP7, &Manager::bulletSPPrefab7},
    {&Manager::bulletSP8, &Manager::bulletSPPrefab8},
    {&Manager::bulletSP9, &Manager::bulletSPPrefab9},
    {&Manager::bulletSP10_1, &Manager::bulletSPPrefab10_1},
    {&Manager::bulletSP10_2, &Manager::bulletSPPrefab10_2},
    {&Manager::DanDichPooler, &Manager::dandich},
    {&Manager::bulletSkillRocket, &Manager::rocketSkillPrefabs},
    {&Manager::bullet11_1, &Manager::bullet11_1Prefab, kUsualLength, Need::Craft11},
    {&Manager::bullet11_2, &Manager::bullet11_2Prefab, kUsualLength, Need::Craft11},
    {&Manager::bullet11_3, &Manager::bullet11_3Prefab, kUsualLength, Need::Craft11},
    {&Manager::bullet11Child, &Manager::bullet11ChildPrefab, kUsualLength, Need::Craft11},
    {&Manager::bullet12_1, &Manager::bullet12_1Prefab, kUsualLength, Need::Craft12},
    {&Manager::bullet12_2, &Manager::bullet12_2Prefab, kUsualLength, Need::Craft12},
    {&Manager::bullet12_3, &Manager::bullet12_3Prefab, kUsualLength, Need::Craft12},
    {&Manager::bullet12Child, &Manager::bullet12ChildPrefab, kUsualLength, Need::Craft12},
};

// Reads the current craft once, at the start, so currentPlane must be set before OnStart runs.
bool IsNeeded(Need need) {
    if (need == Need::Craft11) return Constants::currentPlane == 11;
    // The tutorial's wingman flies craft 12.
    if (need == Need::Craft12) return Constants::currentPlane == 12 || IsTutorialLevel();
    return true;
}

}  // namespace

void ObjectPoolerManager::OnStart() {
    for (const BulletPool& row : kBulletPools) {
        // A pool that is already set is kept, whatever its length or its row's condition.
        if (this->*row.pool || !IsNeeded(row.need)) continue;
        auto& pooler = Object().AddChild("ArrowPooler").Add<ObjectPooler>();
        // Template and length must be in place before Initialize, which makes the copies at once.
        // Parent is left empty, so the copies go under the scene's root and not under this child.
        pooler.PooledObject = this->*row.bullet;
        pooler.PoolLength = row.length;
        pooler.Initialize();
        this->*row.pool = pooler;
    }
}

}  // namespace morvane
