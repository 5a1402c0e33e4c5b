/*
 * Drives the advert manager and its two networks inside the running game, from the cooldown after
 * launch to rewards, banners and the remote configuration. Launch writes the configuration address
 * to the data folder and starts the game on it; a further Launch keeps that folder, so a test can
 * check what was stored. Callbacks from Count share one counter, which shows whether and when the
 * manager ran them.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "platform/base/Log.h"
#include "platform/outside/Outside.h"
#include "platform/storage/Settings.h"
#include "services/KESHAdsManager.h"
#include "services/adverts/KESHAdmob.h"
#include "services/adverts/KESHAppLovin.h"
#include "support/LoopbackServer.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class AdvertsTest : public ::testing::Test {
protected:
    void Launch(const std::string& configUrl = "") {
        std::ofstream(folder.Path() / "services.json") << R"({"ads_config_url": ")" << configUrl << "\"}";
        game.reset();
        game.emplace(DriverOptions{.dataFolder = folder.Path()});
        game->Until("Menu");
    }

    static KESHAdsManager& Manager() { return *KESHAdsManager::mIns; }
    static bool Showing() { return Driver::IsActive("placard"); }
    Callback<> Count() {
        return Callback<>::Unowned([this] { ++calls; });
    }

    void CloseAfter(float seconds) {
        game->Wait(seconds);
        game->Tap("advertClose");
        game->Frame();
    }

    // Declared before the game, so it is destroyed after it and the folder outlasts the game that
    // uses it.
    TemporaryFolder folder;
    std::optional<Driver> game;
    int calls = 0;
};

TEST_F(AdvertsTest, EachNetworkPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
    Launch();
    EXPECT_FALSE(Manager().isAdsRewardReady()) << "both start with a cooldown";
    game->Wait(3);

    // The reward needs more than 4.8 and at most 5.1 seconds of watching. The first round raises
    // calls to 2, one for each network; the second, closed early, leaves it at 2, and so does the
    // refused request that ends each round.
    for (const float seconds : {5.1f, 4.8f}) {
        for (int network = 0; network < 2; ++network) {
            ASSERT_TRUE(Manager().isAdsRewardReady());
            Manager().mmmAdsRewardShow(Count());
            const double gameTime = Time::Now();
            game->Wait(seconds);
            EXPECT_EQ(Time::Now(), gameTime) << "the game stands still behind it";
            CloseAfter(0);
        }
        Manager().mmmAdsRewardShow(Count());
        EXPECT_FALSE(Showing()) << "both are cooling down";
        game->Wait(20);
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(AdvertsTest, ThePreferredNetworkShowsAndTheBackKeyClosesOnlyThePlacard) {
    Launch();
    game->Wait(3);
    // Had the back key also reached the menu behind the placard, the buttons would differ
    // afterwards.
    const auto buttons = Driver::Buttons();
    Manager().isApplovin = true;
    Manager().mmmAdsRewardShow(Count());
    EXPECT_TRUE(KESHAppLovin::mIns->CoolingDown());
    EXPECT_FALSE(KESHAdmob::mIns->CoolingDown());

    game->Back();
    game->Wait(1);
    EXPECT_EQ(Driver::Buttons(), buttons);
}

TEST_F(AdvertsTest, AnAdvertThatFailsToShowRunsTheErrorActionInstead) {
    Launch();
    game->Wait(3);
    Driver::Object("advert").Destroy();
    game->Frame();
    Manager().mmmAdsRewardShow(Callback<>::Unowned([] { ADD_FAILURE(); }), Count());
    // The error action doesn't run inside the call but within the second that follows.
    EXPECT_EQ(calls, 0);
    game->Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdvertsTest, InterstitialsKeepTheirDistanceAndStayOffOnceRemoved) {
    Launch();
    game->Wait(10);
    Manager().mmmAdsFullShow(Count());
    EXPECT_EQ(calls, 0);
    CloseAfter(1);
    EXPECT_EQ(calls, 1);

    // The action runs even when it is too early for an advert, so the caller can go on. Here 119
    // seconds after closing are too few, and two more are enough.
    game->Wait(119);
    Manager().mmmAdsFullShow(Count());
    EXPECT_EQ(calls, 2) << "at once, with nothing shown";
    game->Wait(2);
    EXPECT_TRUE(Manager().isAdsFullReady());

    // The removal is stored, so it must hold after a relaunch on the same folder. It stops
    // interstitials, whose action still runs, but not rewarded adverts.
    Manager().mmmAdsRemove();
    Launch();
    game->Wait(11);
    KESHAppLovin::mIns->mmmIntertitialShow(Count());
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(Manager().isAdsFullReady());
    EXPECT_TRUE(Manager().isAdsRewardReady());
}

TEST_F(AdvertsTest, TheConfigurationIsCopiedWhereLongEnoughCachedAndLoggedWithoutItsKey) {
    // The full_ad_id has 8 characters and replaces its default; the reward_ad_id has 7, too few,
    // and the default stays.
    const LoopbackServer server(
        LoopbackServer::Reply{.body = R"({"data": {"full_ad_id": "12345678", "reward_ad_id": "1234567",
                                                   "applovin_sdk_key": "very-secret", "daily_percent_admob": 30}})"});
    std::string log;
    Log::Listen([&log](Log::Level, std::string_view line) { log += line; });
    Launch(server.Url());
    game->WaitUntil([] { return Settings::HasKey("adsconfig"); }, "the reply");
    // The listener holds a reference to the local log, so it is taken off before that goes out of
    // scope and before the next launch.
    Log::Listen({});

    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.method + " " + request.target + request.body,
              "POST /api/v1/users/info?pid=games.morvane.shooter&cache=0");
    EXPECT_THAT(log, HasSubstr("12345678"));
    EXPECT_THAT(log, Not(HasSubstr("very-secret")));
    EXPECT_EQ(
        Settings::GetString("adsconfig"),
        R"({"mAdmobIDBanner":"","mAdmobIDFull":"12345678","mAdmobIDRewards":"placard-direct-rewarded",)"
        R"("mApplovinBanner":"","mApplovinFull":"placard-mediated-full","mApplovinRewards":"placard-mediated-rewarded",)"
        R"("mApplovinSDKKey":"very-secret","mPercentAdmob":30})");

    // Nothing answers here, so the identifier must come from the copy stored by the first launch.
    Launch(LoopbackServer::DeadUrl());
    EXPECT_EQ(Manager().mAdsID.mAdmobIDFull, "12345678");
}

TEST_F(AdvertsTest, ABadConfigurationStoresNothingAndLeavesAdvertsWorking) {
    const LoopbackServer::Reply replies[] = {{.status = 500},
                                             {.body = "<html>"},
                                             {.body = "{}"},
                                             {.body = R"({"data": 7})"},
                                             {.body = R"({"data": {"full_ad_id": null}})"}};
    for (const auto& reply : replies) {
        const LoopbackServer server(reply);
        Launch(server.Url());
        game->WaitUntil([] { return KESHAppLovin::mIns->mmmIsIntertitials(); }, "the adapters");
        EXPECT_FALSE(Settings::HasKey("adsconfig")) << reply.body;
    }
}

// Keeps what the adapter asks of the network about banners.
struct BannerWatcher : MediatedNetwork {
    std::string shown;

    void Initialise(const std::string&) override {}
    void Load(AdvertFormat, const std::string&) override {}
    bool Ready(AdvertFormat, const std::string&) const override { return false; }
    void Show(AdvertFormat, const std::string&) override {}
    void StartBanner(const std::string& unit, const BannerOptions&) override { shown = unit; }
    void HideBanner(const std::string&) override { shown.clear(); }
};

TEST_F(AdvertsTest, TheBannerFallsToTheSecondNetworkWithoutAUnitOrAfterAFailedLoad) {
    // The first unit has 7 characters, too few to be used; the second is long enough, but its load
    // fails.
    for (const char* unit : {"7 chars", "fails to load"}) {
        Launch();
        auto watcher = std::make_unique<BannerWatcher>();
        // Moving the unique_ptr leaves the watcher where it is, so this reference stays good while
        // the services own it.
        const std::string& shown = watcher->shown;
        Outside::Services().mediatedAdverts = std::move(watcher);
        Manager().mAdsID.mAdmobIDBanner = unit;
        Manager().mAdsID.mApplovinBanner = "second banner";
        KESHAdmob::mIns->mmmRequestBanner();
        game->Frame();
        EXPECT_EQ(shown, "second banner") << unit;
        Manager().mmmAdsRemove();
        EXPECT_EQ(shown, "");
        // The flag would outlast this launch and keep the second round's banner from showing.
        Settings::DeleteKey("adsremove");
    }
}

}  // namespace
}  // namespace morvane
