/*
 * Pins how Constants maps game values to stored settings, and the rules its adders and savers
 * apply on top. Most tests go through the static accessors and compare with Settings, with the
 * signals raised, or with totals worked out from several entries. Much of the state is static,
 * such as currentLevel, lastscore and the click counters, so a test sets what it depends on before
 * the call that reads it. The last suite needs no engine and checks that the secured number types
 * return exactly the bits they were given.
 */
#include "core/Constants.h"

#include "CoreFixture.h"
#include "core/CoreSignals.h"
#include "core/TypeConverter.h"

namespace morvane {
namespace {

using ConstantsTest = CoreFixture;
using C = Constants;

TEST_F(ConstantsTest, EveryValueHasItsStoredKeyAndDefault) {
    struct Stored {
        const char* key;
        int initial;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    // Fixes the index of a per-level or per-plane accessor, so that it fits the same get and set
    // shape as the plain ones.
    const auto at = [](auto accessor, int index) { return std::bind_front(accessor, index); };
    // The ProgressLevel key contains the current level: level 12 and index 3 give
    // "ProgressLevel12-3".
    C::currentLevel = 12;
    // These keys are the save format. Renaming one would make players lose the value stored under
    // it.
    const std::vector<Stored> values{
        {"coin", 50, C::GetCoin, C::SetCoin},
        {"c", 0, C::GetCrystal, C::SetCrystal},
        {"e", 50, C::GetEnergy, C::SetEnergy},
        {"r", 3, C::GetRocket, C::SetRocket},
        {"su", 3, C::GetSupport, C::SetSupport},
        {"sh", 3, C::GetShield, C::SetShield},
        {"lc", 0, C::GetLevelCompleted, C::SetLevelCompleted},
        {"ls59", 0, at(C::GetLevelStar, 59), at(C::SetLevelStar, 59)},
        {"hs7", 0, at(C::GetHighScore, 7), at(C::SetHighScore, 7)},
        {"ths", 0, C::GetTotalHighScore, C::SetTotalHighScore},
        {"lp0", 1, at(C::GetLockPlane, 0), at(C::SetLockPlane, 0)},
        {"lp1", 0, at(C::GetLockPlane, 1), at(C::SetLockPlane, 1)},
        {"lpl3", 1, at(C::GetLevelPlane, 3), at(C::SetLevelPlane, 3)},
        {"lrp3", 0, at(C::GetLevelRankPlane, 3), at(C::SetLevelRankPlane, 3)},
        {"ccp11", 0, at(C::GetCardCollectPlane, 11), at(C::SetCardCollectPlane, 11)},
        {"ap4", 0, at(C::GetAchievementProcess, 4), at(C::SetAchievementProcess, 4)},
        {"ProgressLevel12-3", 0, at(C::GetProgressLevel, 3), at(C::SetProgressLevel, 3)},
        {"lm", 1, C::GetLevelMissile, C::SetLevelMissile},
        {"lsu", 1, C::GetLevelSupport, C::SetLevelSupport},
        {"lsh", 1, C::GetLevelShield, C::SetLevelShield},
        {"cs", 1, C::GetCountSpin, C::SetCountSpin},
        {"pt", 0, C::GetPushTime, C::SetPushTime},
        {"sei", 0, C::GetShowEnoughItem, C::SetShowEnoughItem},
        {"v", 0, C::GetVip, C::SetVip},
        {"wcou", 1, C::GetWinCount, C::SetWinCount},
        {"lco", 1, C::GetLoseCount, C::SetLoseCount},
        {"lpla", 1, C::GetLevelPlay, C::SetLevelPlay},
        {"lplam", 1, C::GetLevelPlayedAmount, C::SetLevelPlayedAmount},
        {"we", 0, C::GetWatchEnergy, C::SetWatchEnergy},
        {"wg", 0, C::GetWatchGold, C::SetWatchGold},
        {"wc", 0, C::GetWatchCrystal, C::SetWatchCrystal},
        {"ReceiveCard1", 0, C::GetReceiveCard1, C::SetReceiveCard1},
        {"ReceiveCard2", 0, C::GetReceiveCard2, C::SetReceiveCard2},
        {"PlaneUpgrade", 0, C::GetPlaneUpgrading, C::SetPlaneUpgrading},
        {"rvn", 0, C::GetReceiveVietNam, C::SetReceiveVietNam},
        {"opf", 0, C::GetOpenCommonFree, C::SetOpenCommonFree},
        {"orf", 0, C::GetOpenRareFree, C::SetOpenRareFree},
    };
    for (const auto& [key, initial, get, set] : values) {
        // The default is read before anything is written. As the rows share one store, two
        // accessors using the same key would fail here: the second would find the 2 left by the
        // first.
        EXPECT_EQ(get(), initial) << key;
        set(2);
        // 2 is not the default of any row, so reading it from the raw key proves that the setter
        // wrote there.
        EXPECT_EQ(Settings::GetInt(key), 2) << key;
        EXPECT_EQ(get(), 2) << key;
    }
}

TEST_F(ConstantsTest, SumsSaturateAndOnlyEnergyHasACap) {
    // The balance starts at 50, so a plain sum would overflow.
    C::AddCoin(INT_MAX);
    EXPECT_EQ(C::GetCoin(), INT_MAX);
    C::SetCrystal(-5);
    C::AddCrystal(INT_MIN);
    EXPECT_EQ(C::GetCrystal(), INT_MIN);
    // 50 plus INT_MAX stops at the cap of 100. There is no floor: 100 - 102 gives -2.
    C::AddEnergy(INT_MAX);
    EXPECT_EQ(C::GetEnergy(), 100);
    C::AddEnergy(-102);
    EXPECT_EQ(C::GetEnergy(), -2);

    // A score at another level, so that the total over levels, INT_MAX + 1000, has to saturate as
    // well.
    C::SetHighScore(5, 1000);
    C::AddScore(INT_MAX);
    C::AddScore(1);
    C::SaveHighScore();
    EXPECT_EQ(C::GetHighScore(0), INT_MAX);
    EXPECT_EQ(C::GetTotalHighScore(), INT_MAX);
}

TEST_F(ConstantsTest, EarnedGoldIsCountedBeforeItIsStoredAndSpendingIsNot) {
    std::vector<std::string> heard;
    // Reading the balance inside the handlers is what reveals the order: goldEarned still sees 50,
    // goldAdded sees 80. Spending 100 raises goldAdded alone, with 80 - 100 = -20.
    CoreSignals::goldEarned.Connect(
        this, [&](int gold) { heard.push_back(fmt::format("+{} at {}", gold, C::GetCoin())); });
    CoreSignals::goldAdded.Connect(this, [&] { heard.push_back(fmt::format("now {}", C::GetCoin())); });
    C::AddCoin(30);
    C::AddCoin(-100);
    EXPECT_THAT(heard, testing::ElementsAre("+30 at 50", "now 80", "now -20"));
}

TEST_F(ConstantsTest, TheScoreIsShownInGroupsOfThree) {
    std::vector<std::string> shown;
    CoreSignals::scoreChanged.Connect(this, [&](int score) { shown.push_back(C::FormatScore(score)); });
    // Adding 0 still raises the signal. Scores are padded to nine digits, and a tenth digit widens
    // the first group: 1001234567 becomes "1001 234 567".
    for (const int points : {0, 1'234'567, 1'000'000'000}) C::AddScore(points);
    EXPECT_THAT(shown, testing::ElementsAre("000 000 000", "001 234 567", "1001 234 567"));
}

TEST_F(ConstantsTest, RecordsOnlyEverRise) {
    C::SetLevelStar(8, 3);
    C::SetLevelStar(9, 3);
    // Stars count only up to the last completed level, and none is completed yet.
    EXPECT_EQ(C::GetStar(), 0);
    C::currentLevel = 9;
    // Level 9 is stored at index 8, where 3 stars already stand, so the 2 earned now change
    // nothing but the completed level.
    C::SaveLevelComplete(2);
    C::currentLevel = 4;
    C::SaveLevelComplete(1);
    EXPECT_EQ(C::GetLevelCompleted(), 9);
    // 3 stars from level 9 plus 1 from level 4. The 3 at index 9 belong to level 10, which is not
    // completed.
    EXPECT_EQ(C::GetStar(), 4);

    C::SetHighScore(3, 900);
    C::SetHighScore(59, 50);
    // currentLevel is still 4, so this score competes with the 900 at index 3 and loses. The total
    // is 900 + 50.
    C::lastscore = 100;
    C::SaveHighScore();
    EXPECT_EQ(C::GetHighScore(3), 900);
    EXPECT_EQ(C::GetTotalHighScore(), 950);
}

TEST_F(ConstantsTest, WhatTheTutorialUsesIsFree) {
    // SaveItem stores these counters as the new stock and does not subtract them: a shield counter
    // of 1 leaves 1 shield, not 3 - 1 = 2.
    C::totalRocketClick = 0;
    C::totalShieldClick = 1;
    C::totalSupportClick = 2;
    C::SaveItem();
    EXPECT_EQ(C::GetRocket(), 3);
    C::currentLevel = 2;
    C::SaveItem();
    EXPECT_EQ(std::tuple(C::GetRocket(), C::GetShield(), C::GetSupport()), std::tuple(0, 1, 2));
}

TEST(SecuredTest, HoldsAnyValueExactlyButNeverPlainly) {
    for (const int value : {0, -5, INT_MIN, INT_MAX}) {
        const SecuredInt secured = value;
        EXPECT_EQ(secured.Value(), value);
        EXPECT_EQ(fmt::format("{}", secured), std::to_string(value));
        // Looks at the raw memory of the object, which must differ from the number it stands for.
        // The cast compiles only while SecuredInt has the size of an int.
        EXPECT_NE(std::bit_cast<int>(secured), value);
    }
    // Negative zero, infinity, and a NaN with a payload.
    for (const int bits : {INT_MIN, 0x7f800000, 0x7fc01234}) {
        // Bits are compared because floats would mislead: negative zero equals zero, and a NaN
        // does not equal itself.
        EXPECT_EQ(TypeConverter::FloatToInt(SecuredFloat(TypeConverter::IntToFloat(bits))), bits);
    }
}

}  // namespace
}  // namespace morvane
