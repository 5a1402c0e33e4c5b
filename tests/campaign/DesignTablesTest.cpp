// The shipped tables refer only to things that exist, in both languages.

#include <numeric>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Constants.h"
#include "core/tables/Archievement.h"
#include "core/tables/DailyMissionTemplate.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "core/tables/PlaneInfo.h"
#include "core/tables/Quest.h"
#include "platform/Engine.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "rewards/bonus/BonusItemTemplate.h"

namespace morvane {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::SizeIs;

constexpr int kLevels = Constants::kLevelCount;
constexpr int kFleet = Constants::kPlaneCount;
// Levels below this one are read from Json/LevelNew, where a wave lists its enemies one by one.
// From here on they come from Json/Level, where a wave has one enemy code and a quantity.
constexpr int kFirstOldLevel = 18;
// Quests that ask for a nuke bomb are accepted only up to this level.
constexpr int kLastLevelWithDrops = 5;
// The highest drop code that a wave may carry, and the one counted as a bomb.
constexpr int kBombDrop = 7;

// Both ends are included. The result is a matcher, so it also works inside SizeIs.
auto Between(int least, int most) {
    return AllOf(Ge(least), Le(most));
}

// Each pair includes both its ends: {{1, 3}, {7, 7}} gives 1, 2, 3 and 7. Spans may overlap, since
// a set keeps one of each number.
std::set<int> Spans(std::initializer_list<std::pair<int, int>> spans) {
    std::set<int> numbers;
    for (auto [first, last] : spans) {
        while (first <= last) numbers.insert(first++);
    }
    return numbers;
}

bool IsBoss(int code) {
    return code >= 21 && code <= 24;
}

template <class Table>
Table Load(const std::string& path) {
    // These tests start no engine, so the asset folder has to be set here before anything is read.
    Resources::SetRoot(Engine::DefaultAssetFolder());
    return Json::Parse<Table>(Resources::Text(path));
}

LevelNew NewLevel(int level) {
    return Load<LevelNew>(fmt::format("Json/LevelNew/Level{}", level));
}

LoadJson::Level OldLevel(int level) {
    return Load<LoadJson::Level>(fmt::format("Json/Level/LevelData{}", level));
}

// The code of each entry that the level counts as an enemy.
std::vector<int> EnemiesOf(int level) {
    std::vector<int> codes;
    if (level < kFirstOldLevel) {
        for (const WaveNew& wave : NewLevel(level).wave) {
            for (const EnemyWave& enemy : wave.enemyList) codes.push_back(enemy.enemyType);
        }
    } else {
        // The code is repeated for the whole quantity, so three of type 5 add 5, 5, 5. A rest has
        // type 0 and adds a zero for each of its quantity, which callers must expect.
        for (const auto& wave : OldLevel(level).wave)
            codes.insert(codes.end(), wave.quantity, wave.enemyType);
    }
    return codes;
}

// Returns the paths that the file flies.
std::set<int> CheckWaves(const LevelNew& file) {
    const auto paths = std::ssize(Load<ListPathData>("Json/PathData2").pathData);
    const std::set<int> codes = Spans({{1, 12}, {21, 24}, {31, 35}, {41, 43}, {51, 58}});
    std::set<int> flown;
    for (int number = 0; const WaveNew& wave : file.wave) {
        SCOPED_TRACE(fmt::format("wave {}", ++number));
        // Waves are numbered from 1 in the order of the file, without gaps. The counter was raised
        // in the trace line above.
        EXPECT_EQ(wave.waveNumber, number);
        // Paths are numbered from 1, so the number of rows is itself a valid path. 0 means that
        // the wave has no row.
        EXPECT_THAT(wave.path, Between(0, static_cast<int>(paths)));
        flown.insert(wave.path);
        for (const EnemyWave& enemy : wave.enemyList) {
            EXPECT_THAT(codes, Contains(enemy.enemyType));
            EXPECT_THAT(enemy.columPos, Between(0, 6));
            EXPECT_THAT(enemy.itemDrop, Between(0, kBombDrop));
            // Bosses and type 58 may have a wave speed of 0. Anything else would stay where it is,
            // and the win would wait for it.
            const bool movesByItself = IsBoss(enemy.enemyType) || enemy.enemyType == 58;
            EXPECT_TRUE(movesByItself || wave.enemySpeed > 0) << "it would hold the win back for ever";
        }
    }
    return flown;
}

// The same check for the older form of level, where the path decides which enemies are allowed:
// without a path come rests, bosses and other special types, on a path types 1 to 10.
std::set<int> CheckWaves(const LoadJson::Level& file) {
    const auto paths = Load<ListPathData>("Json/PathData").pathData;
    std::set<int> flown;
    for (int number = 0; const LoadJson::Wave& wave : file.wave) {
        SCOPED_TRACE(fmt::format("wave {}", ++number));
        EXPECT_EQ(wave.waveNumber, number);
        flown.insert(wave.path);
        if (wave.path == 0) {
            EXPECT_THAT(Spans({{0, 0}, {11, 12}, {21, 24}, {31, 35}}), Contains(wave.enemyType));
            // A rest may have a quantity of 0 or 1; a real enemy without a path comes one to three
            // at a time.
            EXPECT_THAT(wave.quantity, wave.enemyType == 0 ? Between(0, 1) : Between(1, 3));
        } else {
            EXPECT_THAT(wave.enemyType, Between(1, 10));
            // Path 3 is row 2 of the table, and at() throws if there is no such row. The quantity
            // must divide evenly: a path with a pathNumber of 4 takes 8 or 12 enemies, not 10. The
            // division needs a pathNumber above zero, which EachPathHasItsRow checks.
            EXPECT_EQ(wave.quantity % paths.at(wave.path - 1).pathNumber, 0) << "the rest would never come";
        }
    }
    return flown;
}

TEST(LevelTables, FlyEveryPathAndNoOther) {
    std::set<int> newPaths, oldPaths;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        if (level < kFirstOldLevel) {
            newPaths.merge(CheckWaves(NewLevel(level)));
        } else {
            oldPaths.merge(CheckWaves(OldLevel(level)));
        }
    }
    // Equality works both ways: a path that no level flies fails the test just as an unknown one
    // does. Path 0 is part of both sets because waves without a path report it too.
    EXPECT_EQ(newPaths, Spans({{0, 15}}));
    EXPECT_EQ(oldPaths, Spans({{0, 23}}));
}

TEST(LevelTables, UseEveryEnemyAndKeepTheBossesForTheEndsOfTheMapsStretches) {
    std::set<int> codes;
    std::vector<int> bossLevels;
    // Level 1 is left out here, so an enemy that appeared only there would count as unused.
    for (int level = 2; level <= kLevels; ++level) {
        for (const int code : EnemiesOf(level)) {
            // Zeros are the rests that EnemiesOf passes on, not a type of enemy.
            if (code != 0) codes.insert(code);
            // One entry for each boss, not for each level, so the list below also demands that
            // each of these levels has exactly one.
            if (IsBoss(code)) bossLevels.push_back(level);
        }
    }
    EXPECT_EQ(codes, Spans({{1, 12}, {21, 24}, {31, 35}, {41, 43}, {51, 58}}));
    EXPECT_THAT(bossLevels, testing::ElementsAre(8, 23, 38, 53, 60));

    const auto rows = Load<LoadJson::EnemyDetail>("Json/EnemyDetail").enemy;
    EXPECT_THAT(rows, SizeIs(31));
    EXPECT_THAT(rows, testing::Each(testing::Field(&LoadJson::Enemy::health, Gt(0))));
}

TEST(LevelTables, EndlessLastsHalfAnHourAndTheTrialOutlastsAMatch) {
    const auto endless = Load<LoadJson::Level>("Json/Level/endless");
    // The returned paths are ignored, since a single file need not fly them all.
    CheckWaves(endless);
    constexpr double kShortestGap = 3.3;
    // Waves without a path are left out of the estimate, which keeps it on the low side.
    const auto flights = std::ranges::count_if(endless.wave, [](const auto& wave) { return wave.path != 0; });
    // Half an hour is 1800 s, so with 3.3 s to a flight the file needs at least 546 of them.
    EXPECT_GE(static_cast<double>(flights) * kShortestGap, 30 * 60);

    const auto trial = Load<LevelNew>("Json/LevelNew/trial");
    CheckWaves(trial);
    // Starting at minus the last delay cancels it in the sum, because no wave follows it: delays
    // of 5, 5 and 8 come to 10. The list must not be empty, as back() needs an element.
    float seconds = -trial.wave.back().waveDelay;
    for (const WaveNew& wave : trial.wave) seconds += wave.waveDelay;
    EXPECT_GT(seconds, 240);
}

TEST(BoosterTables, HaveFiveLevelsThatEachCostMoreAndDoMore) {
    // Row is deduced from the member pointer, so one check serves three kinds of table that name
    // their strength differently. A failed ASSERT leaves only this lambda, and the other tables
    // are still checked.
    const auto check = []<class Row>(const std::string& name, int Row::*strength) {
        SCOPED_TRACE(name);
        const auto rows = Load<LoadJsonUpgradeItem::Table<Row>>("Json/Item/" + name).upgrade;
        ASSERT_THAT(rows, SizeIs(5));
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Growth has to be strict; two levels with the same cost or strength fail.
            EXPECT_GT(rows[i].cost, rows[i - 1].cost);
            EXPECT_GT(rows[i].*strength, rows[i - 1].*strength);
        }
    };
    check("ItemMissile", &LoadJsonUpgradeItem::Missile::attack);
    check("ItemShield", &LoadJsonUpgradeItem::Shield::defend);
    check("ItemSupport", &LoadJsonUpgradeItem::Support::attack);
}

TEST(RewardTables, HaveARowForEachDayAndAskOnlyForWhatIsCounted) {
    const auto week = Load<std::vector<BonusItemTemplate>>("Json/DailyBonus");
    EXPECT_THAT(week, SizeIs(7));
    for (int day = 0; const BonusItemTemplate& bonus : week) {
        EXPECT_EQ(bonus.day, ++day);
        // The options are compared as JSON text, where a default BonusOption stands for no
        // payment. A day without options fails too, because at(0) throws.
        EXPECT_NE(Json::Write(bonus.options.at(0)), Json::Write(BonusOption()))
            << "day " << day << " pays nothing";
    }
    for (const auto& mission : Load<std::vector<DailyMissionTemplate>>("Json/DailyMission")) {
        // OpenOnlineGift serves as the upper end of the valid types. A type added after it in the
        // enum would be refused here until this line changes.
        EXPECT_THAT(mission.type, Between(0, static_cast<int>(DailyMissionType::OpenOnlineGift)));
        EXPECT_GT(mission.number, 0) << mission.description;
    }
    EXPECT_THAT(Load<std::vector<DailyMissionRewardTempalte>>("Json/DailyMissionReward"), SizeIs(4));
    for (const Archievement& achievement : Load<ArchievementList>("Json/Archievement").archiement) {
        EXPECT_TRUE(achievement.require > 0 && achievement.reward > 0) << achievement.name;
    }
}

// The tables of one language's folder.
class LanguageTables : public testing::TestWithParam<std::string> {
protected:
    template <class Table>
    static Table Local(const std::string& name) {
        // The parameter is the folder's name, so "BoxData" becomes Json/BoxData or
        // Json_vn/BoxData.
        return Load<Table>(GetParam() + "/" + name);
    }

    static PlaneInfo Craft(int number) { return Local<PlaneInfo>(fmt::format("Plane/Plane{}", number)); }

    static void ExpectInThisLanguage(const std::string& text) {
        // In UTF-8 an accented letter consists of bytes above 127. The byte has to be taken as
        // unsigned: where char is signed it would be negative and the test would not find it.
        const bool accented = std::ranges::any_of(text, [](unsigned char byte) { return byte > 127; });
        EXPECT_FALSE(text.empty());
        // Each Vietnamese text needs at least one such letter and an English one may have none, so
        // a text left untranslated shows up. A curly quote in an English text would fail as well.
        EXPECT_EQ(accented, GetParam() == "Json_vn") << text;
    }

    static void ExpectCardWeights(const std::vector<int>& weights) {
        EXPECT_THAT(weights, SizeIs(kFleet));
        // The weights are percentages, one for each craft. A smaller total would leave the highest
        // rolls without a craft of their own.
        EXPECT_EQ(std::reduce(weights.begin(), weights.end()), 100);
    }

    static void ExpectAttainable(const Quest& quest, int level);
};

TEST_P(LanguageTables, EachCraftGrowsWithEveryLevel) {
    // Just below this defence, pattern bullets do next to no harm: an upgrade across it would be a loss.
    constexpr int kLeastDefence = 110;
    for (int number = 1; number <= kFleet; ++number) {
        SCOPED_TRACE(fmt::format("craft {}", number));
        const PlaneInfo craft = Craft(number);
        ExpectInThisLanguage(craft.des);
        // Ranks count from 0, so there is one more row than the highest rank.
        ASSERT_THAT(craft.rank, SizeIs(Constants::kMaxRank + 1));
        for (const UpgradeRank& rank : craft.rank) {
            ExpectInThisLanguage(rank.content);
            EXPECT_GT(rank.cardRequire, 0);
        }
        ASSERT_THAT(craft.upgrade, SizeIs(8));
        // Checking the first level is enough, since the loop below makes defence grow with every
        // further one.
        EXPECT_GE(craft.upgrade[0].defend, kLeastDefence);
        for (std::size_t i = 1; i < craft.upgrade.size(); ++i) {
            // The prices in gold and crystal have to rise along with the three strengths.
            for (const auto figure :
                 {&Upgrade::attack, &Upgrade::defend, &Upgrade::energy, &Upgrade::gold, &Upgrade::crystal}) {
                EXPECT_GT(craft.upgrade[i].*figure, craft.upgrade[i - 1].*figure) << "level " << i + 1;
            }
        }
        // The first craft needs no price. Each other one must have a price in gems, and one whose
        // detail is "gold" needs a price in cost as well.
        EXPECT_TRUE(number == 1 || (craft.cost_gems > 0 && (craft.detail != "gold" || craft.cost > 0)));
    }
}

TEST_P(LanguageTables, CardsDropWhereEachCraftSaysThatTheyDo) {
    const auto stages = Local<DropCard>("DropCard").stageList;
    ASSERT_THAT(stages, SizeIs(kLevels));
    // Turns the table round, from the crafts of each level to the levels of each craft. If level 4
    // has weights only at indexes 1 and 3, then 4 is added to those two lists.
    std::vector<std::vector<int>> found(kFleet);
    for (int level = 0; const StageDrop& stage : stages) {
        SCOPED_TRACE(fmt::format("level {}", ++level));
        EXPECT_EQ(stage.stageNumber, level);
        // This also keeps easyMax at 1 or more, as the range would otherwise be empty.
        EXPECT_THAT(stage.easyMin, Between(1, stage.easyMax));
        ExpectCardWeights(stage.dropCard);
        // Taking the zeros from the fleet leaves the crafts that can drop at this level, at least
        // one and at most four.
        EXPECT_THAT(kFleet - std::ranges::count(stage.dropCard, 0), Between(1, 4));
        for (int craft = 0; craft < kFleet; ++craft) {
            if (stage.dropCard.at(craft) != 0) found[craft].push_back(level);
        }
    }
    // Craft files count from 1 while the lists count from 0. The order matters in the comparison,
    // so a craft's file must name its levels in ascending order.
    for (int craft = 0; craft < kFleet; ++craft) EXPECT_EQ(Craft(craft + 1).stageFindCard, found[craft]);
}

// Sorts a quest by its detail and checks that the level, or those before it, can supply what it
// asks for. Where the quest names a craft or a share, its text must show the same one, so that the
// player reads what is judged.
void LanguageTables::ExpectAttainable(const Quest& quest, int level) {
    // From craft 2 on.
    const std::vector<std::string> crafts{"with redhorn",   "with sharpblade",   "with nightcrawler",
                                          "with nightmare", "with thunderstorm", "with evilwings",
                                          "with starfall",  "with anglewings",   "with deathwings"};
    const auto shows = [&](auto value) {
        // A plain search in the quest's name, which takes a craft's name or a number. It works in
        // both languages, but 8 would also be found in 80.
        return quest.name.find(fmt::to_string(value)) != std::string::npos;
    };
    if (const auto named = std::ranges::find(crafts, quest.detail); named != crafts.end()) {
        // The list starts with craft 2, so "with evilwings" at index 5 is craft 7.
        const PlaneInfo craft = Craft(static_cast<int>(named - crafts.begin()) + 2);
        EXPECT_TRUE(shows(craft.name));
        // The craft's cards must drop on an earlier level, or the player could not have it in
        // time. The first entry is the lowest, because the card test above demands ascending
        // levels.
        EXPECT_LT(craft.stageFindCard.front(), level);
    } else if (quest.detail == "with HP" || quest.detail == "with enemy") {
        const std::vector<int> codes = EnemiesOf(level);
        // Rests, traps and rocket strikes are counted, but can't be killed.
        const auto mortal = std::ranges::count_if(codes, [](int code) { return code > 0 && code < 51; });
        // Of 20 entries with 2 rests and 1 trap, 17 can be killed, so a quest may ask for at most
        // 0.85 of them.
        const float most = static_cast<float>(mortal) / static_cast<float>(codes.size());
        EXPECT_THAT(quest.index, AllOf(Gt(0), Le(quest.detail == "with HP" ? 1.0f : most)));
        // Rounded, because a share held as a float can come out just below the whole percentage,
        // and cutting it off would then look for the wrong number.
        EXPECT_TRUE(shows(std::lround(quest.index * 100)));
    } else if (quest.detail == "with nuke bomb") {
        // Leaves the function for later levels, so NewLevel below is asked only for files of the
        // newer form.
        ASSERT_LE(level, kLastLevelWithDrops);
        int bombs = 0;
        for (const WaveNew& wave : NewLevel(level).wave)
            bombs += static_cast<int>(std::ranges::count(wave.enemyList, kBombDrop, &EnemyWave::itemDrop));
        // Bombs are counted from the drops in the level's own waves: a quest for 2 needs at least
        // two entries that drop one.
        EXPECT_GE(bombs, quest.require);
    } else {
        // For the remaining kinds only the wording is checked. An unknown detail fails, so a new
        // kind of quest has to be added here or given a branch of its own.
        EXPECT_THAT(quest.detail, AnyOf("tutorial", "without save me", "without nuke bomb", "with missile",
                                        "without missile", "with support", "without support", "with shield",
                                        "without shield"));
    }
}

TEST_P(LanguageTables, EveryQuestCanBeMetAndNoneStandsInTheWayOfAStar) {
    for (int level = 1; level <= kLevels; ++level) {
        const auto quests = Local<QuestList>(fmt::format("Quest/QuestLevel{}", level));
        EXPECT_THAT(quests.listQuest, SizeIs(Between(1, 4)));
        // Zero is allowed, so a level may cost no energy.
        EXPECT_THAT(quests.energy, Between(0, Constants::MAX_ENERGY_REGEN));
        for (const Quest& quest : quests.listQuest) {
            SCOPED_TRACE(fmt::format("level {}: {}", level, quest.name));
            ExpectInThisLanguage(quest.name);
            EXPECT_THAT(quest.rewardInfo, AnyOf("gold", "crystal"));
            EXPECT_GT(quest.reward, 0);
            EXPECT_GT(quest.require, 0) << "it would show as done from the start";
            ExpectAttainable(quest, level);
        }
    }
}

TEST_P(LanguageTables, ChestsAndTheMarketSellWhatExists) {
    const auto chests = Local<BoxData>("BoxData").boxList;
    EXPECT_THAT(chests, SizeIs(2));
    for (const BoxDetail& chest : chests) {
        ExpectInThisLanguage(chest.name);
        ExpectInThisLanguage(chest.description);
        ExpectCardWeights(chest.rewardList);
        EXPECT_THAT(chest.numberMin, Between(1, chest.numberMax));
    }

    const auto market = Local<MarketData>("MarketData");
    // Checks one row of the market. The first offers, as many as items says, must be boosters, and
    // those after them must be cards.
    const auto check = [](const std::vector<MarketItem>& row, std::size_t least, int items) {
        EXPECT_THAT(row, SizeIs(Ge(least)));
        for (int id = 0; const MarketItem& offer : row) {
            EXPECT_EQ(offer.id, ++id);
            EXPECT_TRUE(offer.cost > 0 && offer.quantity > 0) << offer.name;
            if (id <= items) {
                // An index of 0 marks an offer that isn't a card; on a card it is the number of
                // the craft, counted from 1.
                EXPECT_EQ(offer.indexCard, 0);
                EXPECT_THAT(offer.name, AnyOf("Missiles Item", "Galactic Crew Item", "Shield Item"));
            } else {
                EXPECT_THAT(offer.name, testing::HasSubstr(Craft(offer.indexCard).name));
            }
        }
    };
    // In the first row ids 1 to 6 are boosters and cards start at 7. The other two rows hold cards
    // from their first offer on.
    check(market.listRow1, 10, 6);
    check(market.listRow2, 5, 0);
    check(market.listRow3, 5, 0);
}

TEST_P(LanguageTables, EachPathHasItsRow) {
    for (const std::string name : {"PathData", "PathData2"}) {
        for (int id = 0; const PathData& path : Local<ListPathData>(name).pathData) {
            EXPECT_EQ(path.pathId, ++id);
            // At least 1, because CheckWaves divides by this number.
            EXPECT_THAT(path.pathNumber, Between(1, 4));
        }
    }
}

// Runs each LanguageTables test once for each folder. The folder's name also ends the test's name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Folders, LanguageTables, testing::Values("Json", "Json_vn"),
                         [](const auto& folder) { return folder.param; });

}  // namespace
}  // namespace morvane
