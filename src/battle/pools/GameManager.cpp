/*
 * Builds the battle's object pools when the hub is created and gives other code access to the hub.
 * The enemy, stone, item and notice pools begin with objects already in the scene, the others with
 * fresh copies. Each pool keeps a maker, so one that runs dry during play adds a copy. Pooled
 * objects such as ShowScoreText give themselves back when they are switched off, and have to check
 * Instance() first because it is empty while a scene unloads.
 */
#include "battle/pools/GameManager.h"

#include <utility>

#include "battle/effects/CoinEffControl.h"
#include "battle/effects/CoreController.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/effects/ItemCollisEffect.h"
#include "battle/effects/ShowScoreText.h"
#include "battle/effects/TestEffText.h"
#include "core/Constants.h"
#include "enemies/EnemyControl.h"
#include "enemies/Itemcontroller.h"
#include "enemies/hazards/BigRocket.h"
#include "enemies/hazards/StoneController.h"
#include "enemies/hazards/TrapController.h"
#include "enemies/hazards/TrapRocketController.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "platform/scene/Scenes.h"
#include "ui/effects/SkeletonTextEff.h"

namespace morvane {
namespace {

constexpr int kOfEachKind = 3;
constexpr int kRocketStrikes = 6;
constexpr int kCoins = 150;
constexpr int kScoreTexts = 15;
constexpr int kPickUpFlashes = 2;

// Member pointers let one loop stock pools that differ only in template, type and count.
struct ExplosionPool {
    ObjectPooling<ExplosionControl> GameManager::*pool;
    ObjectTemplate GameManager::*prefab;
    ExplosionControl::Type type;
    int count;
};

constexpr ExplosionPool kExplosionPools[] = {
    {&GameManager::explosionE01Pool, &GameManager::explosionE01Prefab, ExplosionControl::kHit, 5},
    {&GameManager::explosionFix1Pool, &GameManager::explosionFix1Prefab, ExplosionControl::kSmall, 7},
    {&GameManager::explosionFix2Pool, &GameManager::explosionFix2Prefab, ExplosionControl::kLarge, 5},
    {&GameManager::explosionBossPool, &GameManager::explosionBossPrefab, ExplosionControl::kBoss, 1},
    {&GameManager::explosion_AllPool, &GameManager::explosion_AllPrefab, ExplosionControl::kWholeScreen, 2},
};

// The reset action of the pools that start from the scene. New() runs it before it returns, so the
// object is already on when its taker sets it up.
template <class T>
void SwitchOn(T& pooled) {
    pooled.Object().SetActive(true);
}

// `prepare` sees each copy once, when it is made. The template is the hub's own field, so it outlives the
// pool.
template <class T>
typename ObjectPooling<T>::Maker CopiesOf(const ObjectTemplate& prefab, Ref<SceneObject> group,
                                          std::function<void(T&)> prepare = {}) {
    // The template is held by reference, the group by value. A copy is prepared before the pool
    // sees it.
    return [&prefab, group, prepare = std::move(prepare)]() -> T& {
        T& copy = InstantiateOff(prefab, *group).Get<T>();
        if (prepare) prepare(copy);
        return copy;
    };
}

// Replaces the pool, then fills it; InitBuffer calls the maker, so the assignment has to come
// first. The count is no limit: with kOfEachKind at 3, a fourth taker while three are out gets a
// new copy.
template <class T>
void Stock(ObjectPooling<T>& pool, int count, const ObjectTemplate& prefab, Ref<SceneObject> group,
           std::function<void(T&)> prepare = {}) {
    pool = {static_cast<std::size_t>(count), nullptr, CopiesOf<T>(prefab, group, std::move(prepare))};
    pool.InitBuffer(count);
}

// These two start with what the scene has placed, and hand their objects out switched on.
template <class T>
void StockFromList(ObjectPooling<T>& pool, std::vector<Ref<T>>& list, const ObjectTemplate& prefab,
                   Ref<SceneObject> group) {
    // This only reserves room and makes no copies. With four placed objects the fourth is handed
    // out first, and a fifth request while all are out makes a copy and appends it to the list.
    pool = {list.size(), SwitchOn<T>,
            CopiesOf<T>(prefab, group, [&list](T& copy) { list.emplace_back(copy); })};
    // Store never calls the maker, so the list cannot grow while this loop walks it.
    for (const Ref<T>& placed : list) pool.Store(*placed);
}

template <class T>
void StockFromGroup(ObjectPooling<T>& pool, const ObjectTemplate& prefab, Ref<SceneObject> group) {
    // The number of children is only a size hint, since those without a T are passed over and left
    // as they are.
    pool = {group->Children().size(), SwitchOn<T>, CopiesOf<T>(prefab, group)};
    for (const auto& child : group->Children()) {
        if (T* placed = child->TryGet<T>()) {
            // Switching off can make an object store itself, as TestEffText does in OnDisable. The
            // pool is already set up by then and ignores the second Store.
            child->SetActive(false);
            pool.Store(*placed);
        }
    }
}

}  // namespace

Ref<GameManager> GameManager::Instance() {
    // Tested before the cached reference, so that objects switched off during unloading do not
    // return to a hub that is going away.
    if (Scenes::Unloading()) return nullptr;
    if (!instance) instance = Scenes::Root().FindInChildren<GameManager>();
    return instance;
}

void GameManager::OnCreate() {
    // The last battle may have been left while a bomb was going off.
    isDestroyAll = false;
    StockEnemies();
    StockDrops();
    StockEffects();
}

void GameManager::OnStart() {
    if (Constants::isX2Coin) objX2Coin->SetActive(true);
}

// The enemy pool's maker adds its copies to listEnemy, so this reaches them as well as the enemies
// placed in the scene.
void GameManager::OnApplicationQuit() {
    for (const Ref<EnemyControl>& enemy : listEnemy) enemy->Object().SetActive(false);
}

void GameManager::StockEnemies() {
    StockFromList(enemyPool, listEnemy, enemyPrefab, enemyGroup);
    StockFromList(stonePool, listStone, stonePrefab, stoneGroup);

    Stock(trapPool1, kOfEachKind, trapPrefab1, trapGroup);
    Stock(trapPool2, kOfEachKind, trapPrefab2, trapGroup);
    Stock(trapPool3, kOfEachKind, trapPrefab3, trapGroup);
    Stock(trapPool4, kOfEachKind, trapPrefab4, trapGroup);
    Stock(trapPool5, kOfEachKind, trapPrefab5, trapGroup);
    Stock(trapPool6, kOfEachKind, trapPrefab6, trapGroup);
    Stock(trapPool7, kOfEachKind, trapPrefab7, trapGroup);
    Stock(trapRocketPool, kRocketStrikes, trapRocketPrefab, trapGroup);
    Stock(bigRocketPool, kRocketStrikes, bigRocketPrefab, trapGroup);

    Stock(captianPool1, kOfEachKind, captianPrefab1, captianGroup);
    Stock(captianPool2, kOfEachKind, captianPrefab2, captianGroup);
    Stock(captianPool3, kOfEachKind, captianPrefab3, captianGroup);
    Stock(captianPool4, kOfEachKind, captianPrefab4, captianGroup);
    Stock(captianPool5, kOfEachKind, captianPrefab5, captianGroup);
    Stock(subBoss1Pool, kOfEachKind, subBoss1Prefab, enemyGroup);
    Stock(subBoss2Pool, kOfEachKind, subBoss2Prefab, enemyGroup);
}

void GameManager::StockDrops() {
    StockFromGroup(itemPool, itemPrefab, itemGroup);
    // The maker runs this for later coins too, so a coin made when all 150 are out also enters
    // listCoin.
    Stock<CoinEffControl>(goldPool, kCoins, goldPrefab, goldGroup,
                          [this](CoinEffControl& coin) { listCoin.emplace_back(coin); });
    Stock(corePool1, kOfEachKind, corePrefab1, goldGroup);
    Stock(corePool2, kOfEachKind, corePrefab2, goldGroup);
    Stock(corePool3, kOfEachKind, corePrefab3, goldGroup);
}

void GameManager::StockEffects() {
    for (const ExplosionPool& row : kExplosionPools) {
        // The type is captured by value, so a copy made long after this loop still gets the type
        // of its row.
        Stock<ExplosionControl>(this->*row.pool, row.count, this->*row.prefab, explosionGroup,
                                [type = row.type](ExplosionControl& explosion) { explosion.type = type; });
    }
    Stock(itemCollisonPool, kPickUpFlashes, itemCollisonPrefab, scoreGroup);
    Stock(scoreAddedPool, kScoreTexts, scrorePrefab, scoreGroup);

    StockFromGroup(NotiPool, notiPrefab, notiGroup);
    // One of each to begin with; a second request while the first is out makes another.
    Stock(txtSupportPool, 1, txtSupportPrefab, notiGroup);
    Stock(txtHPPool, 1, txtHPPrefab, notiGroup);
    Stock(txtShieldPool, 1, txtShieldPrefab, notiGroup);
    Stock(txtSpeedPool, 1, txtSpeedPrefab, notiGroup);
}

}  // namespace morvane
