/*
 * Every rewarded button is pressed twice, with the video closed after one second and then after
 * six, and the balance that it pays into is read after each. A table row supplies the taps, the
 * getter and the reward, so one test body serves all the buttons. The taps in way run once but
 * those in offer run before each video, so closing the first must leave the screen where offer
 * begins.
 */
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

// A button of the menu that pays for a video.
struct RewardedButton {
    const char* name;
    std::vector<const char*> way;    // From the hangar to its screen.
    std::vector<const char*> offer;  // From there to the video.
    int (*balance)();
    int reward;
};

class RewardedButtonsTest : public MenuTest, public ::testing::WithParamInterface<RewardedButton> {
protected:
    void Press(const std::vector<const char*>& buttons) {
        for (const char* button : buttons) game.TapWhenReady(button);
    }

    void WatchFor(float seconds) {
        Press(GetParam().offer);
        game.Wait(seconds);
        game.TapWhenReady("advertClose");
        // Past both networks' cooldowns, by when a second payment would have come too.
        game.Wait(21.0f);
    }
};

TEST_P(RewardedButtonsTest, PaysNothingWhenClosedEarlyAndOnceWhenWatched) {
    OpenMenu();
    game.Wait(3.0f);
    Constants::SetEnergy(10);
    Constants::SetCountSpin(0);
    Press(GetParam().way);
    // Read after the way to the screen, so that nothing changed by those taps is taken for the
    // reward.
    const int before = GetParam().balance();

    WatchFor(1.0f);
    EXPECT_EQ(GetParam().balance(), before);
    EXPECT_EQ(KESHMissionWrapper::m4_Col_AdsVideo, 0);

    // The early close paid nothing, so before still holds: the Gold row needs exactly before +
    // 400, and a second payment within the 21 seconds fails it.
    WatchFor(6.0f);
    EXPECT_EQ(GetParam().balance(), before + GetParam().reward);
    EXPECT_EQ(KESHMissionWrapper::m4_Col_AdsVideo, 1);
    EXPECT_EQ(KESHAchievementWrapper::m1_Col_Ads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, RewardedButtonsTest,
    ::testing::Values(
        RewardedButton{"Window", {"upgrade", "btnUpgradeShop"}, {"freeBtn"}, Constants::GetCrystal, 2},
        RewardedButton{"Items", {"itemShop"}, {"listItem/buyVideo"}, Constants::GetEnergy, 20},
        RewardedButton{"Energy", {"itemShop", "shopTab1"}, {"buyVideo"}, Constants::GetEnergy, 20},
        RewardedButton{"Gold", {"itemShop", "shopTab2"}, {"buyVideo"}, Constants::GetCoin, 400},
        RewardedButton{"Crystals", {"itemShop", "shopTab3"}, {"buyVideo"}, Constants::GetCrystal, 20},
        RewardedButton{"Wheel", {"spinWheel"}, {"btnSpinCenter", "mBtnYes"}, Constants::GetCountSpin, 1}),
    [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace morvane
