#include <set>

#include "platform/storage/SettingsStore.h"
#include "rewards/VipController.h"
#include "rewards/offers/PopupOfferController.h"
#include "support/RewardsTest.h"

namespace morvane {
namespace {

// Rows of a save that an earlier build wrote at 12:13 on 4 January 2027, after a login bonus, the day's
// missions, a bought spell of double gold, a craft offer and the quit dialog, with their stored types.
// The third mission's progress was raised from 0, so that no row here holds the value that a misspelt key
// would read.
const SettingValues kEarlierSave{
    {"loginDayInRow", std::int64_t{3}},
    {"lgd", std::int64_t{2}},
    {"lastLoginDay", "2027/01/04"},
    {"hasTodayMission", std::int64_t{1}},
    {"dailymissionNo", std::int64_t{4}},
    {"dailymissionList0TemplateIndex", std::int64_t{1}},
    {"dailymissionList0DoneCount", std::int64_t{0}},
    {"dailymissionList1TemplateIndex", std::int64_t{6}},
    {"dailymissionList1DoneCount", std::int64_t{0}},
    {"dailymissionList2TemplateIndex", std::int64_t{5}},
    {"dailymissionList2DoneCount", std::int64_t{3}},
    {"dailymissionList3TemplateIndex", std::int64_t{4}},
    {"dailymissionList3DoneCount", std::int64_t{0}},
    {"getTodayMissionReward", std::int64_t{1}},
    {"levelCompleteToday", std::int64_t{4}},
    {"socialFriendInviteToday", std::int64_t{4}},
    {"socialShareToday", std::int64_t{5}},
    {"enemyDestroyedToday", std::int64_t{60}},
    {"upgradeShipToday", std::int64_t{7}},
    {"energyUsedToday", std::int64_t{13}},
    {"screenshotTakenToday", std::int64_t{9}},
    {"onlineGiftOpenedToday", std::int64_t{10}},
    {"isDropEngineToZeroToday", std::int64_t{1}},
    {"achievementRewardGetToday", std::int64_t{12}},
    {"quitTime", 1799064780800.0},
    {"v", std::int64_t{1}},
    {"vipTimes", "2027/01/02"},
    {"OFFER_ACTIVED_4", std::int64_t{1}},
    {"OFFER_DAY_ACTIVED_4", std::int64_t{4}},
    {"OFFER_TIME_ACTIVED_4", std::int64_t{43200}},
    {"OFFER_TIME_NOW_4", std::int64_t{43236}},
    {"timeX2Coin", 42471.109375},
    {"TimeSaveX2Coin", "639346615450000000"},  // 12:12:25
};

// The rows that change with the time of leaving.
const std::set<std::string_view> kTimesOfLeaving{"quitTime", "timeX2Coin", "TimeSaveX2Coin"};

// Opens that save at 20:00 on the same day.
class EarlierSaveTest : public RewardsTest {
protected:
    EarlierSaveTest() {
        game.Relaunch(8 * kHour, [] {
            SettingsStore& store = SettingsStore::Shared();
            for (const auto& [key, value] : kEarlierSave) {
                store.values.insert_or_assign(key, value);
                store.unsaved.insert(key);
            }
        });
        OpenMenu();
    }
};

TEST_F(EarlierSaveTest, ReadsAsItDidBefore) {
    Press({"btnDailyShow"});
    EXPECT_EQ(Constants::loginDayInRow, 3);
    EXPECT_EQ(Constants::loginDayGet, 2);
    Press({"dailyRewardPanelClose"});

    std::vector<std::pair<int, int>> missions;
    for (const DailyMissionInfo& mission : Constants::todayMissions)
        missions.emplace_back(mission.templateIndex, mission.doneCount);
    EXPECT_THAT(missions,
                testing::ElementsAre(std::pair{1, 0}, std::pair{6, 0}, std::pair{5, 3}, std::pair{4, 0}));
    EXPECT_THAT((std::vector<int>{Constants::getTodayMissionReward, Constants::levelCompleteToday,
                                  Constants::socialFriendInviteToday, Constants::socialShareToday,
                                  Constants::enemyDestroyedToday, Constants::upgradeShipToday,
                                  Constants::energyUsedToday, Constants::screenshotTakenToday,
                                  Constants::onlineGiftOpenedToday, Constants::isDropEngineToZeroToday,
                                  Constants::achievementRewardGetToday}),
                testing::ElementsAre(1, 4, 4, 5, 60, 7, 13, 9, 10, 1, 12));

    // Seven days of VIP from 2 January; a little over four hours of the offer's twelve; and double gold
    // less the time since it was saved.
    VipController::instance->SetTextTime();
    EXPECT_THAT(Menu().timeCountVip->GetText(), testing::StartsWith("4d : 4h"));
    Press({"btnLevelOffer"});
    EXPECT_NEAR(PopupOfferController::instance->restTime, 4 * kHour + 36, 30);
    EXPECT_TRUE(Constants::isX2Coin);
    EXPECT_NEAR(Constants::currentTimeX2Coin, 42471 - (8 * kHour - 745), 30);
}

TEST_F(EarlierSaveTest, IsWrittenBackInTheSameForm) {
    game.Back();
    game.TapWhenReady("yesQuit");
    ASSERT_TRUE(Driver::HasQuit());
    // What the save holds on the disk, before the next launch's first frame.
    game.Relaunch();

    const SettingValues& stored = SettingsStore::Shared().values;
    for (const auto& [key, before] : kEarlierSave) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(stored.contains(key));
        const SettingValue& after = stored.find(key)->second;
        EXPECT_EQ(after.index(), before.index());
        if (!kTimesOfLeaving.contains(key)) {
            EXPECT_EQ(after, before);
        }
    }
    const std::string savedAt = Settings::GetString("TimeSaveX2Coin");
    EXPECT_THAT(savedAt, testing::MatchesRegex("[0-9]{18}"));
    EXPECT_GT(savedAt, std::get<std::string>(kEarlierSave.at("TimeSaveX2Coin")));
    EXPECT_LT(Settings::GetFloat("timeX2Coin"), 42471.0f);
    EXPECT_GT(Settings::GetFloat("quitTime"), 1799064780800.0f);
}

}  // namespace
}  // namespace morvane
