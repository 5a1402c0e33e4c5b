#pragma once

#include <string>
#include <vector>

#include "battle/pools/ObjectPooling.h"
#include "platform/base/PerRun.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace morvane {

class BigRocket;
class CaptianControl;
class CoinEffControl;
class CoreController;
class EnemyControl;
class ExplosionControl;
class ItemCollisEffect;
class Itemcontroller;
class NPCMain1Controll;
class ShowScoreText;
class SkeletonTextEff;
class StoneController;
class TestEffText;
class TrapController;
class TrapRocketController;

// A kind of pick-up.
struct ItemType {
    std::string tag;
    Sprite sprite;
};

// The battle's pool hub. The scene gives it templates and parents; it stocks every pool when it is created.
//
//     GameManager::Instance()->explosionFix1Pool.New()->SetInfo(position);
//
// Enemies, meteors, pick-ups and notices are handed out switched on. Everything else is switched on by
// its taker, as a rule through its SetInfo.
class GameManager : public Component {
public:
    // The hub of the loaded scene; empty outside a battle and while the scene is being unloaded.
    static Ref<GameManager> Instance();

    // The bomb pick-up is going off: lesser enemies and their bullets die while this is set.
    static inline bool& isDestroyAll = PerRun<bool>(false);

    // The parents of the copies.
    Ref<SceneObject> enemyGroup, stoneGroup, trapGroup, captianGroup;
    Ref<SceneObject> itemGroup, goldGroup, explosionGroup, scoreGroup, notiGroup;

    // Enemies. The two lists hold those placed in the scene, then every copy made since.
    std::vector<Ref<EnemyControl>> listEnemy;
    ObjectTemplate enemyPrefab;
    ObjectPooling<EnemyControl> enemyPool;
    std::vector<Ref<StoneController>> listStone;
    ObjectTemplate stonePrefab;
    ObjectPooling<StoneController> stonePool;
    ObjectTemplate trapPrefab1, trapPrefab2, trapPrefab3, trapPrefab4, trapPrefab5, trapPrefab6, trapPrefab7;
    ObjectPooling<TrapController> trapPool1, trapPool2, trapPool3, trapPool4, trapPool5, trapPool6, trapPool7;
    ObjectTemplate trapRocketPrefab;
    ObjectPooling<TrapRocketController> trapRocketPool;
    ObjectTemplate bigRocketPrefab;
    ObjectPooling<BigRocket> bigRocketPool;
    ObjectTemplate captianPrefab1, captianPrefab2, captianPrefab3, captianPrefab4, captianPrefab5;
    ObjectPooling<CaptianControl> captianPool1, captianPool2, captianPool3, captianPool4, captianPool5;
    ObjectTemplate subBoss1Prefab, subBoss2Prefab;
    ObjectPooling<NPCMain1Controll> subBoss1Pool, subBoss2Pool;

    // What enemies leave behind.
    std::vector<ItemType> listItemType;
    ObjectTemplate itemPrefab;
    ObjectPooling<Itemcontroller> itemPool;
    std::vector<Ref<CoinEffControl>> listCoin;
    ObjectTemplate goldPrefab;
    ObjectPooling<CoinEffControl> goldPool;
    ObjectTemplate corePrefab1, corePrefab2, corePrefab3;
    ObjectPooling<CoreController> corePool1, corePool2, corePool3;

    // Explosions, from a hit's spark to the bomb's blast.
    ObjectTemplate explosionE01Prefab, explosionFix1Prefab, explosionFix2Prefab, explosionBossPrefab,
        explosion_AllPrefab;
    ObjectPooling<ExplosionControl> explosionE01Pool, explosionFix1Pool, explosionFix2Pool, explosionBossPool,
        explosion_AllPool;
    ObjectTemplate itemCollisonPrefab;
    ObjectPooling<ItemCollisEffect> itemCollisonPool;

    // Floating texts and notices.
    ObjectTemplate scrorePrefab;
    ObjectPooling<ShowScoreText> scoreAddedPool;
    std::vector<Sprite> NotiTextList;
    ObjectTemplate notiPrefab;
    ObjectPooling<TestEffText> NotiPool;
    ObjectTemplate txtSupportPrefab, txtHPPrefab, txtShieldPrefab, txtSpeedPrefab;
    ObjectPooling<SkeletonTextEff> txtSupportPool, txtHPPool, txtShieldPool, txtSpeedPool;

    Ref<SceneObject> objX2Coin;  // shown while double gold runs

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationQuit() override;

private:
    void StockEnemies();
    void StockDrops();
    void StockEffects();

    static inline Ref<GameManager> instance;
};

}  // namespace morvane
