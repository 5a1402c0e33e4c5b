/*
 * Checks how the JSON tables are loaded, flattened, counted and read by level. Tests replace
 * resources through Provide, add the loader component, call its load methods and look at its
 * public records, or at Constants where getters take their limits from a loaded table. The rules
 * under test are that a failed load keeps the previous record, that lookups outside a table fall
 * back to a nearby row or to 0, and that the first holder of a table stays the shared instance.
 */
#include <list>

#include "CoreFixture.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadJsonAchievement.h"
#include "core/tables/LoadJsonQuest.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TablesTest : public CoreFixture {
protected:
    // An empty optional stands for a resource that does not exist. Providing a path again replaces
    // what was given for it before.
    void Provide(std::string path, std::optional<std::string> text) { resources_.emplace_back(path, text); }

private:
    // A list builds each override in place and never moves it. They stay in force until the
    // fixture is destroyed.
    std::list<Resources::Override> resources_;
};

TEST_F(TablesTest, LevelsAndEnemiesAreFlattenedAndCounted) {
    // A pause (path 0, no enemy) releases nothing, whatever its quantity says; captains on path 0 count.
    Provide("Json/Level/LevelData18", R"({"wave": [{"enemyType": 2, "path": 7, "quantity": 5},
                                                   {"enemyType": 0, "path": 0, "quantity": 1},
                                                   {"enemyType": 31, "path": 0, "quantity": 2},
                                                   {"enemyType": 21, "path": 1, "quantity": 9}]})");
    Provide("Json/LevelNew/Level3", R"({"wave": [{"WAVEDELAY": 2.5, "enemyList": [{}, {"columPos": 4}]},
                                                 {"enemyList": [{}]}]})");
    Provide("Json/EnemyDetail",
            R"({"enemy": [{"health": 1, "score": 2, "attack": 3, "defend": 4, "fireRate": 0.5}]})");
    LoadJson& tables = *Add<LoadJson>();

    // Loading twice shows that the lists are replaced, not appended to, and that the enemy count
    // starts afresh.
    for (int battle = 0; battle < 2; ++battle) {
        tables.LoadJsonDataLevel("LevelData18");
        tables.LoadJsonDataEnemy();
    }
    // 5 + 2 + 9. The pause adds nothing to the count, but keeps its row in the lists below.
    EXPECT_EQ(Constants::currentTotalEnemy, 16);
    EXPECT_THAT(tables.enemyTypeList, ElementsAre(2, 0, 31, 21));
    EXPECT_THAT(tables.pathList, ElementsAre(7, 0, 0, 1));
    EXPECT_THAT(tables.quantityList, ElementsAre(5, 1, 2, 9));
    EXPECT_THAT((std::vector{tables.healthList, tables.scoreList, tables.attackList, tables.defendList}),
                ElementsAre(ElementsAre(1), ElementsAre(2), ElementsAre(3), ElementsAre(4)));
    EXPECT_THAT(tables.fireRateList, ElementsAre(0.5f));

    tables.LoadJsonDataLevelNew(3);
    // This format has no quantity: each object in an enemyList is one enemy, so 2 + 1 = 3.
    EXPECT_EQ(Constants::currentTotalEnemy, 3);
    // The table spells the name WAVEDELAY, so names are matched without regard to letter case.
    EXPECT_EQ(tables.levelNew.wave.at(0).waveDelay, 2.5f);
    EXPECT_EQ(tables.levelNew.wave.at(0).enemyList.at(1).columPos, 4);
}

TEST_F(TablesTest, ABadTableIsLoggedByNameAndLeavesThePreviousRecord) {
    Provide("Json/Level/good", R"({"energy": 5, "wave": [{"quantity": 5}]})");
    LoadJson& tables = *Add<LoadJson>();
    std::string logged;
    Log::Listen([&](Log::Level, std::string_view line) { logged = line; });

    // A missing resource, text that is no JSON, and a wrong type in the second wave, met after
    // energy 9 and the first wave were already readable.
    for (const auto& bad : std::vector<std::optional<std::string>>{
             std::nullopt, "{", R"({"energy": 9, "wave": [{"quantity": 1}, {"quantity": "many"}]})"}) {
        // Loaded again in each round, so that there is a previous record to keep and filled lists
        // to clear.
        tables.LoadJsonDataLevel("good");
        // Cleared so that the line checked below can only come from the bad load.
        logged.clear();
        Provide("Json/Level/bad", bad);
        tables.LoadJsonDataLevel("bad");
        EXPECT_THAT(logged, testing::HasSubstr("Json/Level/bad"));
        // Still the 5 of the good table, so a record is taken over as a whole or not at all. The
        // flattened lists and the count are emptied nevertheless, so the enemies of the previous
        // level do not return.
        EXPECT_EQ(tables.level.energy, 5);
        EXPECT_THAT(tables.quantityList, IsEmpty());
        EXPECT_EQ(Constants::currentTotalEnemy, 0);
    }
    // The listener refers to a local string, so it must be removed before the test returns.
    Log::Listen(nullptr);
}

TEST_F(TablesTest, AVietnameseDeviceReadsItsOwnTextsButTheSameLevels) {
    // LoadJsonPathData reads two tables, and the second fills listPath2.
    Provide("Json_vn/PathData", "{}");
    Provide("Json_vn/PathData2", R"({"pathData": [{"pathNumber": 3}]})");
    Provide("Json_vn/DropCard", R"({"stageList": [{"easyMax": 4}]})");
    Provide("Json_vn/BoxData", R"({"boxList": [{"name": "Hộp"}]})");
    Provide("Json_vn/MarketData", R"({"listRow3": [{"indexCard": 6}]})");
    Provide("Json_vn/Quest/QuestLevel7", R"({"energy": 8})");
    // Under Json, not Json_vn: levels hold no texts and are shared between languages.
    Provide("Json/LevelNew/trial", R"({"energy": 2})");
    // Set before the components are added, so the language is known by the time they load.
    Device::Describe({.language = SystemLanguage::Vietnamese});
    LoadJson& tables = *Add<LoadJson>();

    tables.LoadJsonPathData();
    tables.LoadJsonDropCard();
    tables.LoadJsonBoxData();
    tables.LoadJsonMarketData();
    tables.LoadJsonDataLevelNewTrial();
    Add<LoadJsonQuest>()->LoadJsonDataQuest("QuestLevel7");
    EXPECT_EQ(tables.listPath2.pathData.at(0).pathNumber, 3);
    EXPECT_EQ(tables.dropCard.stageList.at(0).easyMax, 4);
    EXPECT_EQ(tables.boxData.boxList.at(0).name, "Hộp");
    EXPECT_EQ(tables.marketData.listRow3.at(0).indexCard, 6);
    EXPECT_EQ(tables.levelNew.energy, 2);
    EXPECT_EQ(LoadJsonQuest::instance->quest.energy, 8);
}

TEST_F(TablesTest, AFailedCraftTableShiftsNoOther) {
    Provide("Json/Plane/Plane1", "broken");
    Provide("Json/Plane/Plane2", R"({"name": "Second", "detail": "gold", "cost": 900, "cost_gems": 30})");
    LoadJsonUpgrade& tables = *Add<LoadJsonUpgrade>();
    tables.LoadDataUpgrade(1);
    tables.LoadDataUpgrade(2);
    // Plane 2 belongs at index 1 even though plane 1 failed. Filling the columns by appending
    // would have put it at index 0.
    EXPECT_EQ(std::tie(tables.namePlane[1], tables.detail[1], tables.cost[1], tables.cost_gems[1]),
              std::tuple("Second", "gold", 900.0f, 30.0f));
    EXPECT_EQ(tables.namePlane[0], "");
    // With no upgrade rows there is no nearest one to fall back on, so the answer is 0.
    EXPECT_EQ(tables.GetAttackPlaneByLevel(1), 0);
}

TEST_F(TablesTest, AStoredValueOutsideItsTableReadsTheNearestRow) {
    // Fields missing from a row read as 0, so each row is recognised by the fields it does have.
    Provide("Json/Plane/Plane4", R"({"upgrade": [{"attack": 10, "defend": 11}, {"attack": 20, "energy": 22}],
                                     "rank": [{"cardRequire": 5}, {"cardRequire": 15}]})");
    Provide("Json/Item/ItemMissile", R"({"upgrade": [{}, {}, {"number": 3}]})");
    LoadJsonUpgrade& tables = *Add<LoadJsonUpgrade>();
    tables.LoadDataUpgrade(4);
    Add<LoadJsonUpgradeItem>()->LoadUpgradeMissile();

    // Counted from 1, like the number in the resource name. Levels are too: level 1 is the first
    // row, anything lower also reads it, and 99 reads the second and last.
    Constants::currentPlane = 4;
    EXPECT_EQ(tables.GetAttackPlaneByLevel(1), 10);
    EXPECT_EQ(tables.GetDefendPlaneByLevel(INT_MIN), 11);
    EXPECT_EQ(tables.GetEnergyPlaneByLevel(99), 22);
    EXPECT_EQ(tables.GetCardRequireByPlane(7), 15);
    EXPECT_EQ(LoadJsonUpgradeItem::instance->upgradeMissile.AtLevel(7).number, 3);
    // No table exists for this plane, so lookups give 0 and do not borrow a row from another
    // plane.
    Constants::currentPlane = 13;
    EXPECT_EQ(tables.GetAttackPlaneByLevel(1), 0);
    EXPECT_EQ(tables.NumberUpgradePlane(0), 0);

    // Writes the raw keys, because the getters have to cope with whatever a save contains. lpl3 is
    // plane 4, whose table was loaded above with two rows.
    const auto readAllAs = [](int stored) {
        for (const char* key : {"lpl3", "lm", "lrp3", "lc", "ls0", "PlaneUpgrade"})
            Settings::SetInt(key, stored);
        return std::vector{
            Constants::GetLevelPlane(3),    Constants::GetLevelMissile(), Constants::GetLevelRankPlane(3),
            Constants::GetLevelCompleted(), Constants::GetStar(),         Constants::GetPlaneUpgrading()};
    };
    // Levels stop at the rows loaded above, 2 for the plane and 3 for the missile; the others have
    // fixed limits. The star counts because the completed level reads as 60.
    EXPECT_THAT(readAllAs(INT_MAX), ElementsAre(2, 3, 4, 60, 3, 12));
    // Levels never read below 1, since row 1 is the lowest; the rest bottom out at 0.
    EXPECT_THAT(readAllAs(INT_MIN), ElementsAre(1, 1, 0, 0, 0, 0));
}

TEST_F(TablesTest, TheFirstHolderOutlivesItsSceneAndALaterCopyGoes) {
    Provide("Json/Archievement", R"({"archiement": [{"name": "First"}]})");
    const Ref<LoadJsonAchievement> first = Add<LoadJsonAchievement>();
    World::Current().ReplaceScene("next", [](SceneObject&) {});
    // Emptied before the second holder is added, so the name "First" can only come from the first
    // one's record.
    Provide("Json/Archievement", R"({"archiement": []})");
    const Ref<LoadJsonAchievement> second = Add<LoadJsonAchievement>();
    // Gives the removal of the surplus copy time to take effect; after that its Ref tests false.
    Frames();

    EXPECT_FALSE(second);
    EXPECT_EQ(LoadJsonAchievement::instance, first);
    EXPECT_EQ(first->archiement.archiement.at(0).name, "First");
}

}  // namespace
}  // namespace morvane
