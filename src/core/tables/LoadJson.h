#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/BoxData.h"
#include "core/tables/DropCard.h"
#include "core/tables/LevelNew.h"
#include "core/tables/MarketData.h"
#include "core/tables/NearestRow.h"
#include "core/tables/PathData.h"
#include "platform/scene/Component.h"

namespace morvane {

// Holds the battle's tables and the card economy's for the whole run. A load that fails keeps the
// previous record, and leaves the lists made from it empty.
class LoadJson : public Component {
public:
    struct Wave {
        int waveNumber = 0;
        int enemyType = 0;
        int path = 0;
        int quantity = 0;
        JSON_FIELDS(waveNumber, enemyType, path, quantity)

        // A special wave of no enemy only holds the next one back: its quantity is no part of the force.
        bool IsPause() const { return path == 0 && enemyType == 0; }
    };

    // A level file of the old format, whose waves are each of one kind of enemy.
    struct Level {
        bool isReaded = false;
        int energy = 0;
        std::vector<Wave> wave;
        JSON_FIELDS(isReaded, energy, wave)
    };

    struct Enemy {
        std::string type;
        int health = 0;
        int score = 0;
        int attack = 0;
        int defend = 0;
        float fireRate = 0;  // seconds between shots
        JSON_FIELDS(type, health, score, attack, defend, fireRate)
    };

    // Rows 0-9 are the common enemies, 10-11 the sub-bosses, 12-15 the bosses, 21-23 the meteors and 24-30
    // the laser traps; each captain names its own.
    struct EnemyDetail {
        bool isReaded = false;
        std::vector<Enemy> enemy;
        JSON_FIELDS(isReaded, enemy)
    };

    static inline Ref<LoadJson> instance;
    // The folder of the tables that depend on the language.
    static std::string& pathJson;

    Level level;
    EnemyDetail enemyDetail;
    LevelNew levelNew;
    ListPathData listPath;
    ListPathData listPath2;
    DropCard dropCard;
    BoxData boxData;
    MarketData marketData;

    // The columns of `level`, by wave.
    std::vector<int> pathList;
    std::vector<int> enemyTypeList;
    std::vector<int> quantityList;
    // The columns of `enemyDetail`, by row.
    std::vector<int> healthList;
    std::vector<int> scoreList;
    std::vector<int> attackList;
    std::vector<int> defendList;
    std::vector<float> fireRateList;

    // The three level loaders also set Constants::currentTotalEnemy.
    void LoadJsonDataLevel(std::string_view levelName);
    void LoadJsonDataLevelNew(int levelNumber);
    void LoadJsonDataLevelNewTrial();
    void LoadJsonDataEnemy();
    void LoadJsonPathData();
    void LoadJsonDropCard();
    void LoadJsonBoxData();
    void LoadJsonMarketData();

    void OnCreate() override;

private:
    void LoadLevelNew(std::string_view path);
};

}  // namespace morvane
