/*
 * Releases the waves of the new level format on a timer. For each wave, CreateEnemy sets the next
 * gap, settles how many sub-paths there are and deals the entries out to them; InstanceEnemy then
 * picks the treatment by enemy code. Ships either go to a grid cell and move down, or get a flight
 * along the wave's path, while hazards use the grid and bosses are simply switched on. The helpers
 * read the wave through Current(), so numberWave must not change until the whole wave is out.
 */
#include "enemies/waves/WaveManager.h"

#include <iterator>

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

constexpr float kTutorialFirstWaveSeconds = 10.0f;
constexpr float kWaitWin = 1.0f;

constexpr int kLastPath = 15;
constexpr int kMostSubPaths = 4;
constexpr float kStrikeAboveMarker = 3.5f;

// Indexed by a code's place in kTrapCodes, so the order here must match the codes.
constexpr std::array kTrapPools{&GameManager::trapPool1, &GameManager::trapPool2, &GameManager::trapPool3,
                                &GameManager::trapPool4, &GameManager::trapPool5, &GameManager::trapPool6,
                                &GameManager::trapPool7};

// Columns run to the right and rows downwards: column 3, row 2 lies at x -0.3, y 10.8.
Vec2 GridPosition(const EnemyWave& entry) {
    constexpr Vec2 kFirstCell{-2.4f, 12.4f};
    constexpr Vec2 kCellStep{0.7f, -0.8f};
    return kFirstCell + kCellStep * Vec2(entry.columPos, entry.rowPos);
}

template <class Ship>
void PlaceOnGrid(Ship& ship, const EnemyWave& entry, float speed) {
    ship.typeMove = MOVE_DOWN;
    ship.speed = speed;
    ship.Object().SetPosition(GridPosition(entry));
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
        // Must run before numberWave goes up, or Current() would give the wave after this one.
        CreateEnemy();
        timeNext = 0.0f;
        ++numberWave;
    }
}

void WaveManager::CreateEnemy() {
    const WaveNew& current = Current();
    // The stagger starts afresh with each wave; otherwise its first flight would also wait out the
    // delays of the wave before.
    timeEnemyDelay = 0.0f;
    timeNextWave = current.waveDelay;

    const int numberPath = OnGrid() ? 1 : CountSubPaths(current.path);
    // The gap is already set by now, so a wave with an unusable path is skipped without upsetting
    // the timing of the next.
    if (numberPath == 0) return;
    if (current.path >= 1 && current.path <= kLastPath) indexPathList = StartIndex(current.path);

    // The entries are dealt to the sub-paths in turn.
    for (int index = 0; const EnemyWave& entry : current.enemyList) {
        // With three sub-paths, five entries go to 1, 2, 3, 1 and 2. A single path gets 0, which
        // leaves the suffix off its name and adds nothing to the anchor.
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
        // A boss ignores the entry's cell and the wave's path.
        CallBoss(code);
    } else if (kMeteorCodes.Holds(code) || kTrapCodes.Holds(code) || code == kRocketStrikeCode) {
        PlaceHazard(entry);
    } else if (!kCommonCodes.Holds(code) && !kCaptainCodes.Holds(code) && !kSubBossCodes.Holds(code)) {
        SkipUnknownCode(code);
    } else if (OnGrid() || CheckPath(PathName(Current().path, indexPath))) {
        // By now the path is known to exist, so a ship is taken from its pool only if it can be
        // placed.
        if (kCommonCodes.Holds(code)) SetInfoEnemy(TakeEnemy(code, 1.0f), indexPath, entry);
        if (kCaptainCodes.Holds(code)) SetInfoCaptain(TakeCaptain(code), indexPath, entry);
        if (kSubBossCodes.Holds(code)) SetInfoMiniBoss(TakeSubBoss(code), indexPath, entry);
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
        // Column 0 puts a trap on the centre line, at x 0 instead of the grid's -2.4.
        trap.Object().SetPosition({entry.columPos == 0 ? 0.0f : cell.x, cell.y});
        trap.SetInfoElement();
    } else {
        TrapRocketController& strike = *hub.trapRocketPool.New();
        // Only the column counts here; the height is 3.5 above the strike's own target, whatever
        // the row.
        strike.Object().SetPosition({cell.x, strike.target->Position().y + kStrikeAboveMarker});
        strike.Object().SetActive(true);
    }
}

void WaveManager::SetInfoEnemy(EnemyControl& enemy, int indexPath, const EnemyWave& entry) {
    enemy.idItemDrop = entry.itemDrop;
    if (OnGrid()) {
        PlaceOnGrid(enemy, entry, Current().enemySpeed);
    } else {
        // NextFlight moves the wave's stagger on, so it must be called once for each ship.
        Launch(enemy, indexPath, NextFlight(indexPath));
    }
}

void WaveManager::SetInfoCaptain(CaptianControl& captain, int indexPath, const EnemyWave& entry) {
    if (OnGrid()) {
        PlaceOnGrid(captain, entry, Current().enemySpeed);
        captain.Object().SetActive(true);
    } else {
        captain.typeMove = MOVE_PATH;
        captain.SetInfo(Object().Position(), NextFlight(indexPath));
    }
}

void WaveManager::SetInfoMiniBoss(NPCMain1Controll& miniBoss, int indexPath, const EnemyWave& entry) {
    const SubBossType type = SubBossOfCode(entry.enemyType);
    if (OnGrid()) {
        // Sets typeMove before SetInfo, which activates the sub-boss and starts a path flight
        // unless it finds MOVE_DOWN.
        PlaceOnGrid(miniBoss, entry, Current().enemySpeed);
        miniBoss.SetInfo(type, GridPosition(entry));
    } else {
        miniBoss.typeMove = MOVE_PATH;
        // The path version of SetInfo doesn't place the sub-boss, so it is put on the anchor
        // first.
        miniBoss.Object().SetPosition(Anchor(indexPath));
        miniBoss.SetInfo(type, NextFlight(indexPath));
    }
}

// Each flight of a wave starts one `enemyDelay` after the one before.
PathFlight WaveManager::NextFlight(int indexPath) {
    // With an enemyDelay of 0.5 the flights start at 0.5, 1.0 and 1.5 seconds. On a path the
    // wave's enemySpeed serves as the flight time in seconds, so a larger value means a slower
    // ship; on the grid it is a speed.
    timeEnemyDelay += Current().enemyDelay;
    return {PathName(Current().path, indexPath), Current().enemySpeed, timeEnemyDelay};
}

}  // namespace morvane
