/*
 * Opens the menu's features by chains of nested presses and leaves them in reverse order, in one
 * run by the closing buttons and in the other by the back key. Visit walks one chain in and out,
 * then checks that the menu is back with its buttons free to tap. The next chain depends on that,
 * since they all run in one session.
 */
#include "support/MenuTest.h"

namespace morvane {
namespace {

// A press that opens something, and the button that closes it again.
struct Door {
    const char* in;
    const char* out;
};

class WaysInAndOutTest : public MenuTest, public ::testing::WithParamInterface<bool> {
protected:
    // Goes through each door in turn, and back out through them all.
    void Visit(const std::vector<Door>& doors) {
        // Names a failure by the innermost press, which is what tells apart the chains that begin
        // alike.
        SCOPED_TRACE(doors.back().in);
        for (const Door& door : doors) {
            game.TapWhenReady(door.in);
            game.Wait(2.0f);
        }
        // Last in, first out: after upgrade, btnUpgradeShop and itemBtn come ClosePopup1,
        // itemCanvasBack and LastUpgradeCanvasBack.
        for (auto door = doors.rbegin(); door != doors.rend(); ++door) {
            // Checked before the back key too, which names no target of its own. A failed ASSERT
            // leaves only this Visit; the test goes on to its next chain from wherever this one
            // stopped.
            ASSERT_TRUE(Driver::CanTap(door->out)) << door->out;
            GetParam() ? game.Back() : game.Tap(door->out);
            game.Wait(2.0f);
        }
        EXPECT_EQ(Driver::Scene(), "Menu");
        EXPECT_TRUE(Driver::CanTap("fight"));
        EXPECT_TRUE(Driver::CanTap("itemShop"));
        EXPECT_TRUE(Driver::CanTap("btnBox"));
    }
};

TEST_P(WaysInAndOutTest, EveryFeatureLeadsBackToTheHangar) {
    Settings::SetInt("OFFER_ACTIVED_4", 1);
    Settings::SetInt("OFFER_TIME_ACTIVED_4", 200000);
    Constants::SetCoin(5000);
    OpenMenu();

    const Door upgrade{"upgrade", "LastUpgradeCanvasBack"};
    const Door window{"btnUpgradeShop", "itemCanvasBack"};
    const Door chests{"btnBox", "boxPanelBack"};
    // Opened over the upgrade screen, the chests, the ranks, the market and the missions, so
    // closing it has to uncover whichever of them lies beneath.
    const Door gold{"coinBtn", "btnCloseGold"};
    const std::vector<std::vector<Door>> visits{
        {{"itemShop", "ClosePopup1"}},
        {{"energyBtn", "btnCloseEnergy"}},
        {{"crystalBtn", "btnCloseCrytal"}},
        {upgrade, gold},
        {upgrade, window, {"itemBtn", "ClosePopup1"}},
        {upgrade, window, {"goldBtn", "btnCloseGold"}},
        {upgrade, window, {"comboBtn", "closeCombo"}},
        {chests, {"btnGetCommon", "btnAccept"}},
        {chests, gold},
        {{"btnRank", "panelUpgradeRankBack"}, {"btnBuyCard", "boxPanelBack"}},
        {{"btnRank", "panelUpgradeRankBack"}, gold},
        {{"btnMarket", "marketPanelBack"}, gold},
        {{"spinWheel", "spinWheelObjectBack"}},
        {{"btnDailyShow", "dailyRewardPanelClose"}},
        {{"btnDailyMission", "missionPanelBack"}, gold},
        {{"achivementButton", "missionPanelBack"}},
        {{"btnGift", "panelOnlineGiftClose"}},
        {{"btnLevelOffer", "popupOfferClose"}},
        {{"btnRefill", "popupRecommendClose"}},
        {{"btnDetail", "planeDetailClose"}},
        {{"btnInfo", "panelInfoClose"}, {"iconUpgradeShield", "panelUpgradeItemClose"}},
        {{"btnSetting", "panelSettingClose"}, {"btnGiftCode", "panelGiftCodeClose"}},
        {{"btnLeaderbroad", "btnClose"}, {"btnAvatar", "mPanelAvatarClose"}},
        {{"btnOnline", "btnBack"}, {"btnGold", "goldListClose"}},
        {{"fight", "back"}, {"level2", "panelLevelSelectedClose"}},
    };
    for (const auto& doors : visits) Visit(doors);
}

TEST_P(WaysInAndOutTest, TheShopWindowShowsTheStocksAsTheyAreOnTheWayOut) {
    OpenMenu();
    SetBalances(0, 10);
    for (const char* button : {"upgrade", "btnUpgradeShop", "itemBtn", "buyRocket", "shopTab1"}) {
        game.TapWhenReady(button);
    }
    // The shop was moved to its energy tab after the purchase, so that tab's own button closes it.
    GetParam() ? game.Back() : game.Tap("btnCloseEnergy");
    // No wait comes first, and the text is built from the stored count: a window that still shows
    // the stock from before a purchase fails.
    EXPECT_TRUE(Driver::Shows(fmt::format("Total {}", Constants::GetRocket())));
}

INSTANTIATE_TEST_SUITE_P(Menu, WaysInAndOutTest, ::testing::Bool(),
                         [](const auto& instance) { return instance.param ? "ByBackKey" : "ByButton"; });

}  // namespace
}  // namespace morvane
