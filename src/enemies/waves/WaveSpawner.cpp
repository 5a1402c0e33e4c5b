/*
 * Holds the steps that the spawners share: turning enemy codes into pooled ships or scene bosses,
 * path numbers into names and anchors, and the end of the waves into a single win. A spawner
 * checks the path, takes a ship and then launches it. It must have set indexPathList by then,
 * since the starting anchor is counted from it.
 */
#include "enemies/waves/WaveSpawner.h"

#include <fmt/format.h>
#include <utility>

#include "battle/BattleEnd.h"
#include "battle/GamePlayEventListener.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "enemies/EnemyControl.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "enemies/waves/PathGroup.h"
#include "platform/animation/NamedPath.h"
#include "platform/base/Log.h"

namespace morvane {
namespace {

// Both tables are indexed by a code's place in its range, so their order must follow the codes.
constexpr std::array kCaptainPools{&GameManager::captianPool1, &GameManager::captianPool2,
                                   &GameManager::captianPool3, &GameManager::captianPool4,
                                   &GameManager::captianPool5};
constexpr std::array kSubBossPools{&GameManager::subBoss1Pool, &GameManager::subBoss2Pool};

}  // namespace

std::string WaveSpawner::PathName(int path, int subPath) {
    // Path 3 gives "Path3" for sub-path 0 and "Path3-2" for sub-path 2.
    return subPath == 0 ? fmt::format("Path{}", path) : fmt::format("Path{}-{}", path, subPath);
}

bool WaveSpawner::CheckPath(std::string_view name) {
    // The other format's paths are in the scene too, switched off.
    if (const NamedPath* path = NamedPath::Find(name); path && path->Live()) return true;
    Log::Error("Skipping an enemy on the unknown path {}", name);
    return false;
}

void WaveSpawner::SkipUnknownCode(int code) {
    Log::Error("Skipping the enemy code {}, which this kind of wave can't release", code);
}

Vec2 WaveSpawner::Anchor(int subPath) const {
    // An index past the last anchor throws instead of reading beyond the array.
    return PathGroup::instance->posPathList.at(indexPathList + subPath);
}

EnemyControl& WaveSpawner::TakeEnemy(int code, float difficulty) const {
    EnemyControl& enemy = *GameManager::Instance()->enemyPool.New();
    enemy.SetInfo(code - kCommonCodes.first, difficulty);
    // Keeps a turn left over from an earlier flight from carrying over.
    enemy.Object().SetRotation(enemyList.front()->Rotation());
    return enemy;
}

void WaveSpawner::Launch(EnemyControl& enemy, int subPath, PathFlight flight) const {
    enemy.typeMove = MOVE_PATH;
    enemy.Object().SetPosition(Anchor(subPath));
    // Replaces only the flight part; moveObj.enemy stays as it was, and Tween needs it to find the
    // object.
    static_cast<PathFlight&>(enemy.moveObj) = std::move(flight);
    enemy.StartHide();
    enemy.moveObj.Tween();
}

CaptianControl& WaveSpawner::TakeCaptain(int code) {
    return *(*GameManager::Instance().*kCaptainPools[kCaptainCodes.IndexOf(code)]).New();
}

NPCMain1Controll& WaveSpawner::TakeSubBoss(int code) {
    return *(*GameManager::Instance().*kSubBossPools[kSubBossCodes.IndexOf(code)]).New();
}

void WaveSpawner::CallBoss(int code) const {
    boss[kBossCodes.IndexOf(code)]->SetActive(true);
}

void WaveSpawner::DeclareWin(float waitWin) {
    // Callers ask again on every update, so a win put off by a pending revive is simply tried
    // later, while the flag keeps a second WaitWin from starting.
    if (isShowWin || BattleEnd::AwaitingRevive()) return;
    isShowWin = true;
    Run(WaitWin(waitWin));
}

Task WaveSpawner::WaitWin(float waitWin) {
    co_await Seconds(waitWin);
    GamePlayEventListener::instance->RightCanvas->SetActive(false);
    // The craft may have fallen meanwhile: the win waits for the revive, and a loss stands.
    BattleEnd::LastMoments lastMoments(waitWin);
    co_await lastMoments;
    BattleEnd::Win();
}

}  // namespace morvane
