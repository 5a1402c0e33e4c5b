/*
 * Releases waves from three parallel lists of path types, enemy codes and quantities. OnUpdate
 * counts the time since the last wave and, when the gap is over and few enough mini-bosses live,
 * hands the next entry to CheckWave, which sends it to a path or a special wave. Whatever is
 * released also sets timeNextWave, the gap before the following wave; a wave that releases nothing
 * may leave the old gap in force. Once the lists run out, the win is declared when no mini-boss or
 * boss is left.
 */
#include "enemies/waves/OldFormatSpawner.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "battle/BattleMode.h"
#include "core/Constants.h"
#include "core/tables/LoadJson.h"
#include "enemies/EnemyControl.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "platform/base/Random.h"

namespace morvane {
namespace {

constexpr float kWaitWin = 3.0f;
constexpr float kSecondsBetweenGroups = 0.2f;
constexpr float kCaptainGap = 2.0f;
constexpr float kShortestPause = 1.0f;
constexpr float kLongestPause = 1.6f;
constexpr int kMostMiniBosses = 2;  // With more alive, the next wave waits.

// Path types 1 to 7; the rest are single paths.
constexpr std::array<OldFormatSpawner::Route, 7> kSplitRoutes{
    {{0, 2}, {2, 4}, {6, 3}, {9, 3}, {12, 2}, {14, 2}, {16, 2}}};
constexpr int kSingleRouteOffset = 10;

// Where each of a squad of one, two or three mini-bosses comes in.
struct Station {
    float subBossX;
    std::string_view captainPath;
    std::string_view captainExit;
    std::string_view evenCaptainExit;  // Of codes 32 and 34.
};
constexpr std::array<Station, 1> kAlone{{{0.0f, "Path24", "Path24End", "Path24End"}}};
constexpr std::array<Station, 2> kPair{
    {{-1.2f, "Path25-1", "Path25-1End", "Path27-1End"}, {1.2f, "Path25-2", "Path25-2End", "Path27-2End"}}};
constexpr std::array<Station, 3> kTrio{{{-1.5f, "Path26-1", "Path26-1End", "Path26-1End"},
                                        {0.0f, "Path26-2", "Path26-2End", "Path26-2End"},
                                        {1.5f, "Path26-3", "Path26-3End", "Path26-3End"}}};
constexpr float kSubBossStartY = -5.4f;

// Any other count gives an empty span, so no mini-boss is taken from a pool.
std::span<const Station> StationsFor(int count) {
    switch (count) {
        case 1: return kAlone;
        case 2: return kPair;
        case 3: return kTrio;
        default: return {};
    }
}

// Finds the first band whose last key isn't below the given one, so the bands must be in ascending
// order. With {3, 0.2} and {8, 0.4}, key 3 gives 0.2 and key 4 gives 0.4. A key past the last band
// gives 0.
float ValueFor(std::span<const Band> bands, int key) {
    const auto band = std::ranges::lower_bound(bands, key, {}, &Band::last);
    return band == bands.end() ? 0.0f : band->value;
}

}  // namespace

OldFormatSpawner::Route OldFormatSpawner::RouteOf(int pathType) {
    // Type 2 comes from the table as start 2 with four sub-paths, which use anchors 3 to 6; type
    // 10 becomes start 20 with a single path.
    if (pathType > std::ssize(kSplitRoutes)) return {pathType + kSingleRouteOffset, 1};
    return kSplitRoutes.at(static_cast<std::size_t>(pathType - 1));
}

void OldFormatSpawner::OnStart() {
    timeNextWave = kFirstWaveSeconds;
    indexEnemy = ValueFor(pace_.difficultyByLevel, Constants::currentLevel);
}

void OldFormatSpawner::OnUpdate() {
    if (Constants::isGamePaused || IsTutorialLevel()) return;
    timeNext += Time::Delta();

    if (wave >= std::ssize(LoadJson::instance->pathList)) {
        // Reached on every update after the last wave; DeclareWin itself ignores the repeats.
        if (Constants::countMiniBoss <= 0 && Constants::countBoss == 0) DeclareWin(kWaitWin);
    } else if (timeNext >= timeNextWave && Constants::countMiniBoss <= kMostMiniBosses) {
        // Raised before CheckWave, which therefore reads entry wave - 1.
        ++wave;
        CheckWave();
        timeNext = 0.0f;
    }
}

void OldFormatSpawner::CheckWave() {
    const LoadJson& level = *LoadJson::instance;
    const auto index = static_cast<std::size_t>(wave - 1);
    pathType = level.pathList[index];
    enemyType = level.enemyTypeList[index];
    enemyNumber = level.quantityList[index];

    if (pathType == 0) {
        CreateSpecialWave();
    } else if (kCommonCodes.Holds(enemyType)) {
        CreateEnemy();
    } else {
        SkipUnknownCode(enemyType);
    }
}

// Groups of one enemy for each sub-path; a remainder stays at home.
void OldFormatSpawner::CreateEnemy() {
    const bool routed = pathType >= 1 && pathType <= kLastPathType;
    const Route route = routed ? RouteOf(pathType) : Route{indexPathList, 1};
    indexPathList = route.startIndex;

    // Seven enemies on three sub-paths make two groups: six fly, the second three starting 0.2
    // seconds later.
    for (int group = 0; group < enemyNumber / route.subPaths; ++group) {
        for (int lane = 1; lane <= route.subPaths; ++lane) {
            InstanceEnemy(route.subPaths == 1 ? 0 : lane, static_cast<float>(group) * kSecondsBetweenGroups);
        }
    }
}

void OldFormatSpawner::InstanceEnemy(int index, float delayTime) {
    std::string pathName = PathName(pathType, index);
    // Checked before an enemy is taken, so an unknown path uses up nothing from the pool.
    if (!CheckPath(pathName)) return;

    // Drawn again for each enemy, so the last one's draw is the gap that counts.
    timeNextWave = Random::Range(pace_.shortestGap, pace_.longestGap);
    const float timeRun = ValueFor(pace_.flightSecondsByPathType, pathType);
    Launch(TakeEnemy(enemyType, indexEnemy), index, {std::move(pathName), timeRun, delayTime});
}

void OldFormatSpawner::CreateSpecialWave() {
    if (enemyType == 0) {
        // A pause entry with a quantity other than 0 keeps the gap of the wave before.
        if (enemyNumber == 0) timeNextWave = Random::Range(kShortestPause, kLongestPause);
    } else if (kSubBossCodes.Holds(enemyType)) {
        CreateSubBosses();
    } else if (kBossCodes.Holds(enemyType)) {
        CallBoss(enemyType);
    } else if (kCaptainCodes.Holds(enemyType)) {
        CreateCaptains();
    } else {
        SkipUnknownCode(enemyType);
    }
}

void OldFormatSpawner::CreateSubBosses() {
    for (const Station& station : StationsFor(enemyNumber)) {
        TakeSubBoss(enemyType).SetInfo(SubBossOfCode(enemyType), {station.subBossX, kSubBossStartY});
    }
    timeNextWave = pace_.subBossGap;
}

void OldFormatSpawner::CreateCaptains() {
    for (const Station& station : StationsFor(enemyNumber)) {
        // The parity of the code matters only for a pair, where even codes leave by the Path27
        // exits; alone or in a trio both exits are the same.
        const std::string_view exit = enemyType % 2 == 0 ? station.evenCaptainExit : station.captainExit;
        // A captain needs both its way in and its way out; if either is unknown, that station
        // stays empty and the others still fill.
        if (!CheckPath(station.captainPath) || !CheckPath(exit)) continue;
        TakeCaptain(enemyType).SetInfo(Object().Position(), std::string(station.captainPath),
                                       std::string(exit));
        timeNextWave = kCaptainGap;
    }
}

}  // namespace morvane
