/*
 * Prepares a battle in two steps. OnCreate picks a theme number, which is the level itself in the
 * campaign and a random one elsewhere, and switches on the matching background and perhaps its
 * weather. OnStart then loads the enemy tables, switches on one of two spawners with its paths,
 * and loads the waves that the mode calls for.
 */
#include "battle/MapControll.h"

#include "battle/BattleMode.h"
#include "core/tables/LoadJson.h"
#include "online/OnlineManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace morvane {
namespace {

constexpr int kFirstOldFormatLevel = 18;
constexpr int kFirstRandomTheme = 9;
constexpr int kLastRandomTheme = 57;

struct Theme {
    int first;
    int last;
    Ref<SceneObject> MapControll::*background;
    Ref<SceneObject> MapControll::*weather = nullptr;  // in every other battle
};

// Bounds are inclusive and the rows cover 1 to 60 without overlap; a number outside them would
// leave every background off. Member pointers let this constant table name objects that belong to
// the instance.
constexpr Theme kThemes[] = {
    {1, 1, &MapControll::meadow},
    {2, 8, &MapControll::meadow, &MapControll::rainEffect},
    {9, 16, &MapControll::volcano, &MapControll::rainEffect2},
    {17, 23, &MapControll::jungle, &MapControll::rainEffect},
    {24, 30, &MapControll::darkSky},
    {31, 38, &MapControll::machine},
    {39, 45, &MapControll::desert},
    {46, 53, &MapControll::zentorak},
    {54, 60, &MapControll::sea, &MapControll::rainEffect},
};

}  // namespace

void MapControll::OnCreate() {
    instance = this;
    level = Constants::currentLevel;
    // The upper end of Range is excluded, hence the + 1: 57 can still be drawn.
    ShowTheme(IsCampaignBattle() ? level : Random::Range(kFirstRandomTheme, kLastRandomTheme + 1));
}

void MapControll::ShowTheme(int number) {
    // Number 1 shares the meadow with 2 to 8, but without these two extra objects.
    if (number == 1) {
        meadowSup1->SetActive(false);
        meadowSup2->SetActive(false);
    }
    for (const Theme& theme : kThemes) {
        if (number < theme.first || number > theme.last) continue;
        (this->*theme.background)->SetActive(true);
        // Range(0, 2) gives 0 or 1, an even chance; rows with no weather skip the draw.
        if (theme.weather && Random::Range(0, 2) == 1) (this->*theme.weather)->SetActive(true);
    }
}

void MapControll::OnStart() {
    Constants::isFire = false;
    LoadJson& tables = *LoadJson::instance;
    tables.LoadJsonDataEnemy();

    if (IsOnlineMatch()) {
        // The rivals of the old format's map were recorded on the endless file.
        const OnlineManager& match = OnlineManager::getInstance();
        StartSpawner(match.maptype == 1);
        if (match.maptype != 1) tables.LoadJsonDataLevel("endless");
        Log::Debug("m = {} :type = {}", match.mapId, match.maptype);
    } else if (IsEndlessBattle()) {
        StartSpawner(false);
        tables.LoadJsonDataLevel("endless");
    } else if (level < kFirstOldFormatLevel) {
        // Level 17 is the last to come this way; level 18 reads "LevelData18" with the other
        // spawner.
        StartSpawner(true);
        tables.LoadJsonDataLevelNew(level);
    } else {
        StartSpawner(false);
        tables.LoadJsonDataLevel(fmt::format("LevelData{}", level));
    }
}

void MapControll::StartSpawner(bool newFormat) {
    (newFormat ? waveManagerNew : waveManager)->SetActive(true);
    (newFormat ? pathListNew : pathList)->SetActive(true);
}

}  // namespace morvane
