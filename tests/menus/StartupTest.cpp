/*
 * Covers the way from launch to the menu: loading the tables, the offer to restore a cloud record,
 * and the holiday gift on the title. Many checks rest on time limits: a launch without an offer
 * reaches the menu within 0.6 seconds, while an open offer holds it back for about 6.
 */
#include "core/cloud/SaveDataServer.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Scenes.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

class StartupTest : public MenuTest {
protected:
    // Relaunches on an emptied save, with this record in the player's cloud.
    void ReinstallWith(const std::string& record) {
        Outside::Cloud().Write(Outside::Games().PlayerId(), record, nullptr);
        game.Frame();
        // The wipe is part of the relaunch, so the new start finds an empty save and only the
        // cloud still holds the record.
        game.Relaunch(0, Settings::DeleteAll);
        game.Until("SplashScreen");
    }

    std::string RichRecord() {
        game.Until("Menu");
        SetBalances(7777, 88);
        return SaveDataServer().ToJson();
    }
};

TEST_F(StartupTest, ReachesTheMenuInHalfASecondOfFramesWithTheTablesInOrder) {
    game.Until("Menu", 0.6f);
    EXPECT_TRUE(Constants::isLoadData);
    EXPECT_EQ(LoadJsonUpgrade::instance->namePlane[11], "Dark Buster");
    EXPECT_EQ(Constants::listTip.size(), 10U);
    EXPECT_EQ(Settings::GetString("fbsid"), Outside::Games().PlayerId());
}

TEST_F(StartupTest, ACloudRecordIsRestoredOnYesAndOfferedOnlyOnce) {
    ReinstallWith(RichRecord());
    game.TapWhenReady("restoreYes");
    game.Until("Menu", 0.2f);
    EXPECT_EQ(TextOf("txtCoin"), "7777");

    game.Relaunch();
    // The short limit is the check: a second offer would hold the start back.
    game.Until("Menu", 0.6f);
}

TEST_F(StartupTest, AnUnansweredOfferIsDroppedAfterSixSeconds) {
    ReinstallWith(RichRecord());
    // 5.9 seconds and then at most 0.3 more enclose the limit of six seconds from both sides.
    game.Wait(5.9f);
    EXPECT_TRUE(Driver::CanTap("restoreYes"));
    game.Until("Menu", 0.3f);
    EXPECT_NE(Constants::GetCoin(), 7777);
}

TEST_F(StartupTest, AnIncompleteRecordRestoresNothingAndATinyOneIsNotOffered) {
    game.Until("Menu");
    const std::string fields =
        R"("mGold":7777,"mCrytals":1,"mLevelCompleted":9,"mLevelMissle":1,"mLevelShield":1)";
    // The two records differ only in mLevelSupport. Without it the record is too small to be
    // offered and the menu comes at once; with it the offer appears, but other fields are still
    // lacking, so not even the gold is taken over.
    ReinstallWith("{" + fields + "}");
    game.Until("Menu", 0.6f);

    ReinstallWith("{" + fields + R"(,"mLevelSupport":1})");
    game.TapWhenReady("restoreYes");
    game.Until("Menu");
    EXPECT_TRUE(Driver::Shows("We cannot connect to the server."));
    EXPECT_NE(Constants::GetCoin(), 7777);
    EXPECT_EQ(Constants::GetLevelCompleted(), 0);
}

class HolidayTitleTest : public MenuTest {
protected:
    // The title shows its gift on this date, so the clock has to start there.
    HolidayTitleTest() : MenuTest({.now = {2017, 9, 2}}) {}

    void OpenTitle() {
        game.Until("Menu");
        Scenes::Load("Title");
        game.Wait(1.2f);
    }
};

TEST_F(HolidayTitleTest, TheGiftIsGivenOnceAndTheTapLeadsToTheMenu) {
    OpenTitle();
    // The first press closes the gift without claiming it, the second opens the quit panel. The
    // gift must still be there on the next visit.
    game.Back();
    EXPECT_FALSE(Driver::IsActive("happyVietNam") || Driver::IsActive("quitPanel"));
    game.Back();
    game.TapWhenReady("quitPanel/no");
    game.Tap("tapToPlay");

    OpenTitle();
    const int crystals = Constants::GetCrystal();
    game.Tap("btnReceiveVN");
    EXPECT_EQ(Constants::GetCrystal(), crystals + 200);
    game.Tap("tapToPlay");

    OpenTitle();
    EXPECT_FALSE(Driver::IsActive("happyVietNam"));
}

}  // namespace
}  // namespace morvane
