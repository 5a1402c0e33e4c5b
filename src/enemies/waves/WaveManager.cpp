#include "enemies/waves/WaveManager.h"

#include <iterator>
#include <utility>

#include "battle/BattleMode.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/tables/LoadJson.h"
#include "enemies/EnemyControl.h"
#include "enemies/hazards/StoneController.h"
#include "enemies/hazards/TrapController.h"
#include "enemies/hazards/TrapRocketController.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "platform/base/Log.h"

namespace morvane {
namespace {

constexpr float kFirstWaveSeconds = 5.0f;
constexpr float kTutorialFirstWaveSeconds = 10.0f;
constexpr float kWaitWin = 1.0f;

constexpr int kLastPath = 15;
constexpr int kMostSubPaths = 4;
constexpr float kStrikeAboveMarker = 3.5f;

constexpr std::array kTrapPools{&GameManager::trapPool1, &GameManager::trapPool2, &GameManager::trapPool3,
                                &GameManager::trapPool4, &GameManager::trapPool5, &GameManager::trapPool6,
                                &GameManager::trapPool7};

Vec2 GridPosition(const EnemyWave& entry) {
    constexpr Vec2 kFirstCell{-2.4f, 12.4f};
    constexpr Vec2 kCellStep{0.7f, -0.8f};
    return kFirstCell + kCellStep * Vec2(entry.columPos, entry.rowPos);
}

}  // namespace

void WaveManager::OnStart() {
    instance = this;
    wave = LoadJson::instance->levelNew.wave;
    listPath = LoadJson::instance->listPath2;
    timeNextWave = IsTutorialLevel() ? kTutorialFirstWaveSeconds : kFirstWaveSeconds;
}

void WaveManager::OnUpdate() {
    if (Constants::isGamePaused) return;
    timeNext += Time::Delta();

    if (numberWave >= std::ssize(wave)) {
        if (countEnemy <= 0) DeclareWin(kWaitWin);
    } else if (timeNext >= timeNextWave) {
        CreateEnemy();
        timeNext = 0.0f;
        ++numberWave;
    }
}

void WaveManager::CreateEnemy() {
    const WaveNew& current = Current();
    timeEnemyDelay = 0.0f;
    timeNextWave = current.waveDelay;

    const int numberPath = current.path == 0 ? 1 : CountSubPaths(current.path);
    if (numberPath == 0) return;
    if (current.path >= 1 && current.path <= kLastPath) indexPathList = StartIndex(current.path);

    // The entries are dealt to the sub-paths in turn.
    for (int index = 0; const EnemyWave& entry : current.enemyList) {
        InstanceEnemy(numberPath == 1 ? 0 : index % numberPath + 1, entry);
        ++index;
    }
}

// 0 for a path that can't be flown.
int WaveManager::CountSubPaths(int path) const {
    const bool listed = path >= 1 && path <= std::ssize(listPath.pathData);
    const int count = listed ? listPath.pathData[static_cast<std::size_t>(path - 1)].pathNumber : 0;
    if (count >= 1 && count <= kMostSubPaths) return count;
    Log::Error("Skipping a wave on the unknown path number {}", path);
    return 0;
}

void WaveManager::InstanceEnemy(int indexPath, const EnemyWave& entry) {
    const int code = entry.enemyType;
    if (kBossCodes.Holds(code)) {
        CallBoss(code);
    } else if (kMeteorCodes.Holds(code) || kTrapCodes.Holds(code) || code == kRocketStrikeCode) {
        PlaceHazard(entry);
    } else if (!kCommonCodes.Holds(code) && !kCaptainCodes.Holds(code) && !kSubBossCodes.Holds(code)) {
        SkipUnknownCode(code);
    } else if (Current().path == 0) {
        PlaceOnGrid(entry);
    } else {
        SendAlongPath(indexPath, entry);
    }
}

// Hazards take to the grid in any wave.
void WaveManager::PlaceHazard(const EnemyWave& entry) const {
    GameManager& hub = *GameManager::Instance();
    const int code = entry.enemyType;
    const Vec2 cell = GridPosition(entry);

    if (kMeteorCodes.Holds(code)) {
        StoneController& stone = *hub.stonePool.New();
        stone.SetInfo(code - 1, 1.0f);
        stone.speed = Current().enemySpeed;
        stone.Object().SetPosition(cell);
    } else if (kTrapCodes.Holds(code)) {
        TrapController& trap = *(hub.*kTrapPools[kTrapCodes.IndexOf(code)]).New();
        trap.speed = Current().enemySpeed;
        trap.Object().SetPosition({entry.columPos == 0 ? 0.0f : cell.x, cell.y});
        trap.SetInfoElement();
    } else {
        TrapRocketController& strike = *hub.trapRocketPool.New();
        strike.Object().SetPosition({cell.x, strike.target->Position().y + kStrikeAboveMarker});
        strike.Object().SetActive(true);
    }
}

void WaveManager::PlaceOnGrid(const EnemyWave& entry) const {
    const int code = entry.enemyType;
    const Vec2 cell = GridPosition(entry);
    const auto drop = [&](auto& enemy) {
        enemy.typeMove = MOVE_DOWN;
        enemy.speed = Current().enemySpeed;
        enemy.Object().SetPosition(cell);
    };

    if (kCommonCodes.Holds(code)) {
        EnemyControl& enemy = TakeEnemy(code, 1.0f);
        enemy.idItemDrop = entry.itemDrop;
        drop(enemy);
    } else if (kCaptainCodes.Holds(code)) {
        CaptianControl& captain = TakeCaptain(code);
        drop(captain);
        captain.Object().SetActive(true);
    } else {
        NPCMain1Controll& subBoss = TakeSubBoss(code);
        drop(subBoss);
        subBoss.SetInfo(SubBossOfCode(code), cell);
    }
}

void WaveManager::SendAlongPath(int indexPath, const EnemyWave& entry) {
    std::string pathName = PathName(Current().path, indexPath);
    if (!CheckPath(pathName)) return;

    const int code = entry.enemyType;
    const float timeRun = Current().enemySpeed;
    timeEnemyDelay += Current().enemyDelay;

    if (kCommonCodes.Holds(code)) {
        EnemyControl& enemy = TakeEnemy(code, 1.0f);
        enemy.idItemDrop = entry.itemDrop;
        Launch(enemy, indexPath, {std::move(pathName), timeRun, timeEnemyDelay});
    } else if (kCaptainCodes.Holds(code)) {
        CaptianControl& captain = TakeCaptain(code);
        captain.typeMove = MOVE_PATH;
        captain.SetInfo(Object().Position(), std::move(pathName), timeRun, timeEnemyDelay);
    } else {
        NPCMain1Controll& subBoss = TakeSubBoss(code);
        subBoss.typeMove = MOVE_PATH;
        subBoss.Object().SetPosition(Anchor(indexPath));
        subBoss.SetInfo(SubBossOfCode(code), std::move(pathName), timeRun, timeEnemyDelay);
    }
}

}  // namespace morvane
