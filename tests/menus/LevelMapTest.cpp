/*
 * Checks the level map and its panel: which level is open, what the panel shows, what a fight
 * costs and when a quest pays. OpenMap writes the number of completed levels and loads the scene;
 * the tests then tap levels by number. Levels 1 and 2 get quest data of their own, so the expected
 * energy and rewards don't hang on the game's tables.
 */
#include "menus/map/LevelInfo.h"
#include "menus/map/Regions.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

// Levels 8 and 9 lie on either side of a border between regions; an error here stops the build.
static_assert(RegionOf(8).name == "JUPITER PLANET" && RegionOf(9).name == "VOLCANO LAND");
static_assert(RegionOf(46).name == "DESERT" && RegionOf(60).name == "DEAD SEA");

class LevelMapTest : public MenuTest {
protected:
    void OpenMap(int completed) {
        // The tables are loaded on the way to the menu, so the first call has to pass through it
        // before the map can be loaded directly.
        if (!LoadJsonUpgrade::instance) game.Until("Menu");
        Settings::SetInt("lc", completed);
        Scenes::Load("SelectLevel");
        game.Wait(0.1f);
    }

    const Resources::Override withoutQuests{"Json/Quest/QuestLevel1",
                                            R"({"energy":0,"listQuest":[{"name":"None"}]})"};
    // Level 2 costs 5 energy and has a single quest, which wants 2 wins and pays 300 gold.
    const Resources::Override withQuests{"Json/Quest/QuestLevel2", R"({"energy":5,"listQuest":[
        {"name":"Win twice","require":2,"reward":300,"rewardInfo":"gold"}]})"};
};

TEST_F(LevelMapTest, OpensOnTheNextLevelAndIgnoresTheOneBeyond) {
    for (const int completed : {0, 5, 6, 30, 57, 58}) {
        SCOPED_TRACE(completed);
        OpenMap(completed);
        EXPECT_EQ(Driver::IsActive("bossFinal"), completed >= 57);
        // The level after the next may be out of reach of a tap, so it is tapped only when it can
        // be.
        if (const auto locked = fmt::format("level{}", completed + 2); Driver::CanTap(locked))
            game.Tap(locked);
        EXPECT_FALSE(Driver::IsActive("panelLevelSelected"));
        game.Tap(fmt::format("level{}", completed + 1));
        EXPECT_TRUE(Driver::IsActive("panelLevelSelected"));
        EXPECT_EQ(Constants::currentLevel, completed + 1);
    }
    // With all 60 levels completed there is no next level to mark.
    OpenMap(60);
    EXPECT_FALSE(Driver::IsActive("effectSelect") || Driver::IsActive("lockItem"));
}

TEST_F(LevelMapTest, ThePanelKeepsNothingOfTheLevelBefore) {
    // Stars and progress take an index from 0, so 1 means level 2.
    Constants::SetLevelStar(1, 3);
    OpenMap(2);
    game.Tap("level2");
    for (const char* text : {"LEVEL 2", "Win twice", "Progress: 0/2", "-5"})
        EXPECT_TRUE(Driver::Shows(text)) << text;
    EXPECT_TRUE(Driver::IsActive("panelLevelSelected/star"));

    game.Wait(0.3f);
    // The tap lands beside the panel's buttons and has to clear the way to level1.
    game.TapAt({0, -392});
    game.Tap("level1");
    EXPECT_TRUE(Driver::Shows("TUTORIAL"));
    EXPECT_EQ(TextOf("txtEnergyUse"), "0");
    EXPECT_FALSE(Driver::Shows("Win twice") || Driver::IsActive("panelLevelSelected/star"));
    // Any slogan from the list will do, as the choice isn't fixed.
    EXPECT_THAT(Constants::listSlogan, ::testing::Contains(TextOf("txtSlogan")));
}

TEST_F(LevelMapTest, TheFightTakesExactlyItsEnergyOrNone) {
    OpenMap(1);
    // One short of the price of 5: the fight must take nothing, not even the 4 that are there.
    Constants::SetEnergy(4);
    game.Tap("level2");
    game.TapWhenReady("btnFight");
    EXPECT_EQ(Constants::GetEnergy(), 4);
    game.TapWhenReady("popupNotEnoughClose");

    Constants::SetEnergy(5);
    game.Tap("btnFight");
    game.Until("GamePlay");
    EXPECT_EQ(Constants::GetEnergy(), 0);
    EXPECT_EQ(Constants::isDropEngineToZeroToday, 1);
    EXPECT_EQ(Constants::energyUsedToday, 5);
}

TEST_F(LevelMapTest, TheBackKeyWaitsASecondThenClosesThePanelThenLeaves) {
    OpenMap(1);
    game.Tap("level2");
    // Pressed right after the panel opened, within its first second, so this press is ignored.
    game.Back();
    game.Wait(1.0f);
    EXPECT_TRUE(Driver::IsActive("panelLevelSelected"));
    game.Back();
    game.Wait(1.0f);
    EXPECT_TRUE(Driver::CanTap("level2"));
    game.Back();
    game.Until("Menu");
}

TEST_F(LevelMapTest, AQuestIsPaidOnlyOnceItIsMetAndOnlyOnce) {
    OpenMap(1);
    Constants::SetCoin(0);
    game.Tap("level2");
    auto& panel = Driver::Object("panelLevelSelected").Get<LevelInfo>();
    for (const auto& [progress, gold] : {std::pair{1, 0}, {2, 300}, {2, 300}}) {
        Constants::SetProgressLevel(1, progress);
        // Only id 0 has a quest; 1 and 2 must pay nothing. With progress 1 of 2 the gold stays at
        // 0, with 2 it becomes 300, and a second claim leaves it at 300.
        for (const int id : {0, 1, 2}) panel.ClaimQuest(id);
        EXPECT_EQ(Constants::GetCoin(), gold);
    }
}

}  // namespace
}  // namespace morvane
