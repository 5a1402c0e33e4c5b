#pragma once

#include "battle/pools/ObjectPooler.h"

namespace morvane {

// One pool for each kind of bullet. Those that the scene leaves empty are made at the start.
class ObjectPoolerManager : public Component {
public:
    static inline Ref<ObjectPoolerManager> Instance;

    // The craft's guns.
    Ref<ObjectPooler> dan4, bullet1_1, bullet1_2, bullet2, bullet3, bullet4, bullet5, bullet6, bullet7_1,
        bullet7_2, bullet8, bullet9, bullet10_1, bullet10_2;
    ObjectTemplate dan4Prefab, bullet1Prefab1, bullet1Prefab2, bullet2Prefab, bullet3Prefab, bullet4Prefab,
        bullet5Prefab, bullet6Prefab, bullet7Prefab1, bullet7Prefab2, bullet8Prefab, bullet9Prefab,
        bullet10Prefab1, bullet10Prefab2;

    // The drones' guns.
    Ref<ObjectPooler> bulletSP1, bulletSP2, bulletSP3_1, bulletSP3_2, bulletSP4, bulletSP5, bulletSP7,
        bulletSP8, bulletSP9, bulletSP10_1, bulletSP10_2;
    ObjectTemplate bulletSPPrefab1, bulletSPPrefab2, bulletSPPrefab3_1, bulletSPPrefab3_2, bulletSPPrefab4,
        bulletSPPrefab5, bulletSPPrefab7, bulletSPPrefab8, bulletSPPrefab9, bulletSPPrefab10_1,
        bulletSPPrefab10_2;

    // Missiles, the rank skill's rockets and the enemies' aimed shots.
    Ref<ObjectPooler> rocket, DanDichPooler, bulletSkillRocket;
    ObjectTemplate rocketPrefabs, dandich, rocketSkillPrefabs;

    // Made only for craft 11.
    Ref<ObjectPooler> bullet11_1, bullet11_2, bullet11_3, bullet11Child;
    ObjectTemplate bullet11_1Prefab, bullet11_2Prefab, bullet11_3Prefab, bullet11ChildPrefab;

    // Made only for craft 12, and for the tutorial's wingman.
    Ref<ObjectPooler> bullet12_1, bullet12_2, bullet12_3, bullet12Child;
    ObjectTemplate bullet12_1Prefab, bullet12_2Prefab, bullet12_3Prefab, bullet12ChildPrefab;

    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace morvane
