#include "platform/widgets/Text.h"
#include "rewards/VipController.h"
#include "rewards/bonus/DailyBonus.h"
#include "rewards/bonus/DailyBonusItem.h"
#include "rewards/cards/BoxController.h"
#include "rewards/cards/MarketController.h"
#include "support/RewardsTest.h"

namespace morvane {
namespace {

// These begin a few minutes before midnight, so that every absence crosses it.
class RewardsJourneyTest : public RewardsTest {
protected:
    RewardsJourneyTest() : RewardsTest({.now = {2027, 1, 4, 23, 55, 0}}) { OpenMenu(); }

    static std::vector<int> MarketOffers() {
        std::vector<int> offers;
        for (const UIItemMarket& slot : PartOf<MarketController>("marketPanel").listItem)
            offers.push_back(slot.id);
        return offers;
    }

    bool ClaimBonus() {
        Press({"btnDailyShow"});
        game.Wait(0.5f);
        const bool due = Driver::CanTap("dailyRewardPanel/claimButton");
        Press({due ? "dailyRewardPanel/claimButton" : "dailyRewardPanelClose"});
        if (due) Press({"confirmDialog/btnOk"});
        game.Wait(0.5f);
        return due;
    }
};

TEST_F(RewardsJourneyTest, AChestIsFreeOnceAndThenCostsCrystalsUntilItsCooldownHasPassed) {
    const BoxDetail chest = CommonChest();
    SetBalances(0, chest.cost);
    const int cards = AllCards();
    Press({"btnBox", "btnGetCommon", "btnAccept"});
    EXPECT_GE(AllCards(), cards + chest.numberMin);
    EXPECT_LE(AllCards(), cards + chest.numberMax);
    EXPECT_EQ(Constants::GetCrystal(), chest.cost);

    Press({"btnGetCommon", "btnAccept", "btnGetCommon"});
    EXPECT_EQ(Toast(), "Not enough crystal to open box!");
    EXPECT_EQ(Constants::GetCrystal(), 0);

    // Quitting with the panel open, and a clock set back by a day, are worth nothing either way.
    ComeBackAfter(600);
    Press({"btnBox"});
    EXPECT_NEAR(Settings::GetInt("TimeCommonActiving"), chest.timeReload - 600, 20);
    ComeBackAfter(-kDay);
    Press({"btnBox"});
    EXPECT_NEAR(Settings::GetInt("TimeCommonActiving"), chest.timeReload - 600, 20);

    ComeBackAfter(3 * kDay);
    Press({"btnBox"});
    EXPECT_TRUE(Driver::IsActive("btnGetCommon/txtOpen"));
}

TEST_F(RewardsJourneyTest, AChestBecomesFreeWhileThePlayerWatches) {
    LoadJson::instance->boxData.boxList[0].timeReload = 10;
    Press({"btnBox", "btnGetCommon", "btnAccept"});
    game.Wait(5);
    EXPECT_FALSE(Driver::IsActive("btnGetCommon/txtOpen"));
    game.Wait(6);
    EXPECT_TRUE(Driver::IsActive("btnGetCommon/txtOpen"));
    EXPECT_EQ(Constants::GetOpenCommonFree(), 0);
}

TEST_F(RewardsJourneyTest, AnOlderSaveWithoutTheClosingInstantCountsAcrossMidnight) {
    ComeBackAfter(600, [] {
        Constants::SetOpenCommonFree(1);
        Settings::SetInt("TimeCommonActiving", 3000);
        Settings::SetInt("TimeCommonCurrent", kDay - 300);
        Settings::SetString("TimeCommonClosedAt", "unreadable");
    });
    Press({"btnBox"});
    EXPECT_NEAR(Settings::GetInt("TimeCommonActiving"), 2400, 20);
}

TEST_F(RewardsJourneyTest, TheMarketSellsASlotOnceAndKeepsItsOffersForTwoHours) {
    for (MarketItem& offer : LoadJson::instance->marketData.listRow1)
        offer = {offer.id, "Shield Item", 5, 0, 100};
    for (MarketItem& offer : LoadJson::instance->marketData.listRow3) offer = {offer.id, "Cards", 4, 9, 7};
    SetBalances(250, 13);
    const int shields = Constants::GetShield();
    Press({"btnMarket", "buy0", "buy8", "buy7"});
    EXPECT_EQ(Toast(), "Not enough crystals to buy this item!");
    PartOf<MarketController>("marketPanel").ClickBuyRow1(0);
    EXPECT_EQ(Constants::GetCoin(), 150);
    EXPECT_EQ(Constants::GetShield(), shields + 5);
    EXPECT_EQ(Constants::GetCrystal(), 6);
    EXPECT_EQ(Constants::GetCardCollectPlane(8), 4);

    const std::vector<int> offers = MarketOffers();
    ComeBackAfter(kHour);
    Press({"btnMarket"});
    EXPECT_EQ(MarketOffers(), offers);
    EXPECT_TRUE(Driver::IsActive("slot0/disable"));
    EXPECT_TRUE(TextOf("marketPanel/txtTime").starts_with("00:59:"));

    ComeBackAfter(kDay);
    Press({"btnMarket"});
    EXPECT_NE(MarketOffers(), offers);
    EXPECT_FALSE(Driver::IsActive("slot0/disable"));
}

// A day back and forward again, with both panels opened while the clock was behind.
TEST_F(RewardsJourneyTest, AClockSetBackAndForwardAgainCountsNoDayOnTheChestsOrTheMarket) {
    const int reload = CommonChest().timeReload;
    ASSERT_GT(reload, kHour);
    ASSERT_LT(reload, kDay);
    Press({"btnBox", "btnGetCommon", "btnAccept"});
    PartOf<BoxController>("boxPanel").ClickClose();
    Press({"btnMarket"});
    const std::vector<int> offers = MarketOffers();
    for (const int away : {kHour, -kDay, kDay}) {
        ComeBackAfter(away);
        Press({"btnBox"});
        EXPECT_FALSE(Driver::IsActive("btnGetCommon/txtOpen")) << away;
        EXPECT_NEAR(Settings::GetInt("TimeCommonActiving"), reload - kHour, 20) << away;
        PartOf<BoxController>("boxPanel").ClickClose();
        Press({"btnMarket"});
        EXPECT_EQ(MarketOffers(), offers) << away;
        EXPECT_NEAR(Settings::GetInt("TimeActiving"), MarketController::timeReset - kHour, 20) << away;
    }
}

// A free chest and an unused market have no moment of their own to count from, so the clock set back a
// day before the elite chest is opened and the market first seen, and forward a day and a minute after.
TEST_F(RewardsJourneyTest, CountdownsBegunUnderAClockSetBackStillRunWhenItIsSetForwardAgain) {
    const int reload = LoadJson::instance->boxData.boxList.at(TypeBox::RARE).timeReload;
    ComeBackAfter(-kDay);
    Press({"btnBox", "btnGetRare", "btnAccept"});
    PartOf<BoxController>("boxPanel").ClickClose();
    Press({"btnMarket"});
    const std::vector<int> offers = MarketOffers();

    ComeBackAfter(kDay + 60);
    Press({"btnBox"});
    EXPECT_FALSE(Driver::IsActive("btnGetRare/txtOpen"));
    EXPECT_GT(Settings::GetInt("TimeRareActiving"), reload - 10 * 60);
    PartOf<BoxController>("boxPanel").ClickClose();
    Press({"btnMarket"});
    EXPECT_EQ(MarketOffers(), offers);

    // Real time still counts in full.
    ComeBackAfter(reload);
    Press({"btnBox"});
    EXPECT_TRUE(Driver::IsActive("btnGetRare/txtOpen"));
    PartOf<BoxController>("boxPanel").ClickClose();
    Press({"btnMarket"});
    EXPECT_NE(MarketOffers(), offers);
}

// VIP from the first of January runs out at midnight on the eighth. Back an hour after it with the clock
// set back a day, it has no more than the minutes that it had when the game was left; with the clock
// right again it is over.
TEST_F(RewardsJourneyTest, AClockSetBackKeepsVipNoLongerThanTheGameHasKnown) {
    ComeBackAfter(3 * kDay, [] {
        Constants::SetVip(1);
        Settings::SetString("vipTimes", "2027/01/01");
    });
    EXPECT_NEAR(VipController::instance->timeVipCurrent, 5 * 60, 60);
    ComeBackAfter(kHour - kDay);
    EXPECT_EQ(Constants::GetVip(), 1);
    EXPECT_LT(VipController::instance->timeVipCurrent, 10 * 60);
    ComeBackAfter(kDay);
    EXPECT_EQ(Constants::GetVip(), 0);
}

// Left just before midnight, and the clock set back to that morning: no morning cards. They come the next
// morning, with the clock right.
TEST_F(RewardsJourneyTest, AClockSetBackToTheMorningGivesNoMorningCards) {
    const int cards = AllCards();
    ComeBackAfter(-(15 * kHour + 55 * 60));
    EXPECT_EQ(AllCards(), cards);
    EXPECT_EQ(Constants::GetReceiveCard1(), 0);
    ComeBackAfter(kDay);
    EXPECT_EQ(AllCards(), cards + 10);
    EXPECT_EQ(Constants::GetReceiveCard1(), 1);
}

TEST_F(RewardsJourneyTest, APaidRefreshCannotBeRepeatedForNothingByReopening) {
    SetBalances(0, 10);
    Press({"btnMarket"});
    auto& market = PartOf<MarketController>("marketPanel");
    market.ResetShop();
    const std::vector<int> offers = MarketOffers();
    market.CloseMarket();
    Press({"btnMarket", "resetShop"});
    EXPECT_EQ(Toast(), "Not enough crystals to reset zentorak market!");
    EXPECT_EQ(MarketOffers(), offers);
    EXPECT_EQ(Constants::GetCrystal(), 0);
}

TEST_F(RewardsJourneyTest, TheLoginBonusPaysOnceADayThroughAWeekAndBeginsAgain) {
    for (int date = 0; date <= DailyBonus::kDays; ++date) {
        SCOPED_TRACE(date);
        SetBalances(0, 0);
        ASSERT_TRUE(ClaimBonus());
        const int day = date % DailyBonus::kDays;
        DailyBonus::instance->dailyBonusList[day]->ClaimBonus();
        EXPECT_FALSE(ClaimBonus());

        const BonusOption& bonus = DailyBonus::instance->dailyBonusData[day].options[0];
        EXPECT_EQ(Constants::GetCoin(), bonus.gold);
        EXPECT_EQ(Constants::GetCrystal(), bonus.crystal);
        EXPECT_EQ(Constants::GetLockPlane(6), date >= 6 ? 1 : 0);
        // A longer gap is still one step.
        ComeBackAfter(date == 2 ? 5 * kDay : kDay);
    }
}

TEST_F(RewardsJourneyTest, AClockSetBackAndForwardAgainOpensNoNewDayButTheNextRealOneDoes) {
    ASSERT_TRUE(ClaimBonus());
    for (const int away : {-kDay, -kDay, 2 * kDay}) {
        ComeBackAfter(away);
        EXPECT_FALSE(ClaimBonus()) << away;
        EXPECT_EQ(Settings::GetString("lastLoginDay"), "2027/01/04");
    }
    ComeBackAfter(kDay);
    EXPECT_TRUE(ClaimBonus());
    EXPECT_EQ(Settings::GetString("lastLoginDay"), "2027/01/05");
}

// Two days away without a look at the panel, then a day back and forward again: no more cells than the
// real days give.
TEST_F(RewardsJourneyTest, AClockSetBackAfterDaysAwayGainsNoLoginCell) {
    ASSERT_TRUE(ClaimBonus());
    ComeBackAfter(2 * kDay);
    ComeBackAfter(-kDay);
    EXPECT_TRUE(ClaimBonus());
    ComeBackAfter(kDay);
    EXPECT_FALSE(ClaimBonus());
    EXPECT_EQ(Settings::GetInt("lgd"), 1);
    ComeBackAfter(kDay);
    EXPECT_TRUE(ClaimBonus());
}

// A clock a year ahead for one launch locks the next day's cell no longer than that day.
TEST_F(RewardsJourneyTest, AClockPutRightCountsTheLoginDaysFromThePresent) {
    ASSERT_TRUE(ClaimBonus());
    ComeBackAfter(365 * kDay);
    ASSERT_TRUE(ClaimBonus());
    ComeBackAfter(-364 * kDay);
    EXPECT_FALSE(ClaimBonus());
    EXPECT_EQ(Settings::GetString("lastLoginDay"), "2027/01/05");
    ComeBackAfter(kDay);
    EXPECT_TRUE(ClaimBonus());
}

TEST_F(RewardsJourneyTest, TheReceiptOfTheCraftsDayListsAllThatItPaidUntilItIsClosed) {
    Settings::SetInt("loginDayInRow", DailyBonus::kDays - 2);
    Settings::SetInt("lgd", DailyBonus::kDays - 2);
    Settings::SetString("lastLoginDay", "2027/01/03");
    Press({"btnDailyShow", "day7/claimButton"});
    game.Wait(5.0f);
    ASSERT_TRUE(Driver::IsActive("confirmDialog"));
    std::vector<std::string> listed;
    for (const Ref<RewardItem>& item : PartOf<ConfirmDialog>("confirmDialog").itemList) {
        if (item->Object().Active()) listed.push_back(item->num->GetText() + " " + item->name->GetText());
    }
    EXPECT_THAT(listed, testing::ElementsAre("30 ", "WARLOCK ", "10 WARLOCK"));

    Press({"confirmDialog/btnOk"});
    game.Wait(0.5f);
    EXPECT_FALSE(Driver::IsActive("dailyRewardPanel"));
}

TEST_F(RewardsJourneyTest, MissedLoginDaysCanBeMadeUpAndAnUnreadableDateIsToday) {
    for (int date = 0; date < 2; ++date) {
        Press({"btnDailyShow"});
        ComeBackAfter(kDay);
    }
    for (int claim = 0; claim < 3; ++claim) EXPECT_TRUE(ClaimBonus());
    Settings::SetString("lastLoginDay", "2020/13/45");
    EXPECT_FALSE(ClaimBonus());
}

}  // namespace
}  // namespace morvane
