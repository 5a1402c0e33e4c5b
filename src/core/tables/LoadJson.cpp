#include "core/tables/LoadJson.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/tables/LoadTable.h"
#include "platform/base/PerRun.h"
#include "platform/outside/Device.h"
#include "platform/scene/Persistent.h"

namespace morvane {

std::string& LoadJson::pathJson = PerRun<std::string>("Json");

void LoadJson::LoadJsonDataLevel(std::string_view levelName) {
    pathList = enemyTypeList = quantityList = {};
    Constants::currentTotalEnemy = 0;
    if (!LoadTable(fmt::format("Json/Level/{}", levelName), level)) return;
    for (const Wave& wave : level.wave) {
        pathList.push_back(wave.path);
        enemyTypeList.push_back(wave.enemyType);
        quantityList.push_back(wave.quantity);
        if (!wave.IsPause()) Constants::currentTotalEnemy += wave.quantity;
    }
}

void LoadJson::LoadJsonDataLevelNew(int levelNumber) {
    LoadLevelNew(fmt::format("Json/LevelNew/Level{}", levelNumber));
}

void LoadJson::LoadJsonDataLevelNewTrial() {
    LoadLevelNew("Json/LevelNew/trial");
}

void LoadJson::LoadJsonDataEnemy() {
    healthList = scoreList = attackList = defendList = {};
    fireRateList = {};
    if (!LoadTable("Json/EnemyDetail", enemyDetail)) return;
    for (const Enemy& enemy : enemyDetail.enemy) {
        healthList.push_back(enemy.health);
        scoreList.push_back(enemy.score);
        attackList.push_back(enemy.attack);
        defendList.push_back(enemy.defend);
        fireRateList.push_back(enemy.fireRate);
    }
}

void LoadJson::LoadJsonPathData() {
    if (LoadTable(pathJson + "/PathData", listPath)) LoadTable(pathJson + "/PathData2", listPath2);
}

void LoadJson::LoadJsonDropCard() {
    LoadTable(pathJson + "/DropCard", dropCard);
}

void LoadJson::LoadJsonBoxData() {
    LoadTable(pathJson + "/BoxData", boxData);
}

void LoadJson::LoadJsonMarketData() {
    LoadTable(pathJson + "/MarketData", marketData);
}

void LoadJson::OnCreate() {
    pathJson = Device::IsVietnamese() ? "Json_vn" : "Json";
    ClaimPersistent(instance, *this);
}

void LoadJson::LoadLevelNew(std::string_view path) {
    Constants::currentTotalEnemy = 0;
    if (!LoadTable(path, levelNew)) return;
    for (const WaveNew& wave : levelNew.wave) {
        Constants::currentTotalEnemy += static_cast<int>(wave.enemyList.size());
    }
}

}  // namespace morvane
