/*
 * Plays battles through the interface, from entering a level to leaving it, and checks both what
 * the screens show and what the save holds. BattleJourneyTest adds the waits for adverts and
 * reloaded battles, and two fixtures built on it narrow the view to the moments round a win.
 * WinBooks takes a snapshot of what a win stores, so a test compares one from before a step with
 * one from after it. Balances, counters and flags are static state shared with the game, so a test
 * sets those it counts on before the step that uses them, and loops take a new snapshot each time
 * round.
 */
#include <limits>

#include "battle/BattleEnd.h"
#include "battle/results/KESHAdsRewards.h"
#include "battle/results/SaveMeDone.h"
#include "battle/results/WinControl.h"
#include "core/tables/LevelNew.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "support/BattleTest.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

class BattleJourneyTest : public BattleTest {
protected:
    // Watches an advert for long enough to earn its reward. The 6 seconds matter: closed as soon
    // as its button is ready, an advert pays nothing, as the loss journey shows. The last short
    // wait lets the game act on the closing before the caller checks anything.
    void WatchAdvert(std::string_view button) {
        game.TapWhenReady(button);
        game.Wait(6.0f);
        game.TapWhenReady("advertClose");
        game.Wait(0.2f);
    }

    void AwaitNewBattle() {
        // The handle to the old controller turns false once that object is gone. Waiting for that,
        // and not for a battle to be present, keeps StopWaves from reaching the battle that is
        // about to be replaced.
        const Ref<GamePlayEventListener> old = Controller();
        game.WaitUntil([old] { return !old; }, "a new battle");
        StopWaves();
    }
};

TEST_F(BattleJourneyTest, AWinIsSavedEvenIfThePlayerLeavesAtOnce) {
    Enter(2);
    Constants::AddScore(1234);
    Win();
    // Read before the relaunch, since the result screen does not outlive it. The craft that the
    // cards are for is known only from here.
    const int craft = WinControl::instance->typeCard;
    const int cards = std::stoi(WinControl::instance->txtNumberCard->GetText());
    game.Relaunch();

    EXPECT_EQ(Constants::GetLevelCompleted(), 2);
    // Levels count from 1 but their stars and scores from 0, so level 2 is index 1 here and in the
    // tests below.
    EXPECT_EQ(Constants::GetLevelStar(1), 3);
    EXPECT_EQ(Constants::GetHighScore(1), 1234);
    EXPECT_EQ(Constants::GetTotalHighScore(), 1234);
    EXPECT_GT(cards, 0);
    EXPECT_EQ(Constants::GetCardCollectPlane(craft), cards);
    // One win adds one to this count, so 2 means that it stood at 1 in the new save.
    EXPECT_EQ(Constants::GetWinCount(), 2);
}

// What a win stores, summed up so that it can be compared before and after.
struct WinBooks {
    int level, stars, best, gold, cards, wins, played, winMissions;
    // Compares all eight numbers, so a single equality shows that nothing a win stores has moved.
    bool operator==(const WinBooks&) const = default;
    // GoogleTest finds this friend through its argument and prints the named numbers when a
    // comparison fails, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const WinBooks& books, std::ostream* out) {
        *out << "level " << books.level << ", stars " << books.stars << ", best " << books.best << ", gold "
             << books.gold << ", cards " << books.cards << ", wins " << books.wins << ", played "
             << books.played << ", win missions " << books.winMissions;
    }

    static WinBooks Now() {
        // Summed over all crafts, because a test can't know beforehand which craft a win gives
        // cards for. The difference between two snapshots is then the number of cards won.
        int cards = 0;
        for (int craft = 0; craft < StoredProgress::kPlaneCount; ++craft)
            cards += Constants::GetCardCollectPlane(craft);
        return {Constants::GetLevelCompleted(),
                Constants::GetLevelStar(1),
                Constants::GetHighScore(1),
                Constants::GetCoin(),
                cards,
                Constants::GetWinCount(),
                Constants::GetLevelPlayedAmount(),
                Settings::GetInt("gac1")};
    }
};

// Holds the battle between the moment a win is decided and the moment its result screen opens, to
// show that the storing doesn't wait for that screen.
class WinUnderItsBanner : public BattleJourneyTest {
protected:
    // Wins level 2, with a quest that pays gold, and returns while the banner shows.
    WinBooks WinLevelTwo() {
        LoadJsonQuest::instance->quest.listQuest = {{.name = "No revive",
                                                     .require = 1,
                                                     .reward = 70,
                                                     .rewardInfo = "gold",
                                                     .detail = "without save me"}};
        // From zero, the purse after the win is exactly the quest's 70.
        Constants::SetCoin(0);
        Enter(2);
        Constants::AddScore(1234);
        // Taken after the battle is entered and scored, so whatever differs later comes from the
        // win alone.
        const WinBooks before = WinBooks::Now();
        EXPECT_TRUE(BattleEnd::Win());
        game.WaitUntil([] { return Driver::IsActive("missionComplete"); }, "the banner");
        game.Wait(1.0f);
        // Guards the premise of these tests: if the result screen were already open, they would no
        // longer show that the win is stored before it.
        EXPECT_FALSE(Driver::IsActive("winResult"));
        return before;
    }
};

TEST_F(WinUnderItsBanner, IsStoredWhenItIsAnnouncedAndSurvivesARelaunch) {
    const WinBooks before = WinLevelTwo();
    game.Relaunch();

    const WinBooks after = WinBooks::Now();
    EXPECT_EQ(after.level, 2);
    EXPECT_EQ(after.stars, 3);
    EXPECT_EQ(after.best, 1234);
    EXPECT_EQ(Constants::GetTotalHighScore(), 1234);
    EXPECT_EQ(after.gold, 70);
    EXPECT_GT(after.cards, before.cards);
    EXPECT_EQ(after.wins, before.wins + 1);
    EXPECT_EQ(after.played, before.played + 1);
    EXPECT_EQ(after.winMissions, before.winMissions + 1);
}

TEST_F(WinUnderItsBanner, IsBookedOnceAndItsResultScreenShowsWhatWasBooked) {
    const WinBooks before = WinLevelTwo();
    const WinBooks booked = WinBooks::Now();
    // Without this the equalities below would also hold for a win that stored nothing at all.
    EXPECT_NE(booked, before);

    AwaitPanel("winResult");
    // Gives the result screen time to finish showing its numbers, and time for a second booking to
    // happen if the screen made one.
    game.Wait(4.0f);
    EXPECT_EQ(WinBooks::Now(), booked);
    EXPECT_EQ(Constants::countStar4Level, 3);
    const WinControl& result = *WinControl::instance;
    EXPECT_EQ(std::stoi(result.txtNumberCard->GetText()), booked.cards - before.cards);
    // The stored total for the craft equals this win's cards only because the save had none for it
    // before.
    EXPECT_EQ(Constants::GetCardCollectPlane(result.typeCard), result.numberCard);
    EXPECT_EQ(result.txtScore->GetText(), "1234");

    game.TapWhenReady("winResult/btnHome");
    game.Until("Menu");
    EXPECT_EQ(WinBooks::Now(), booked);
}

TEST_F(BattleJourneyTest, UnderTheWinBannerNothingPausesTheBattleAndTheWinIsStored) {
    Enter(2);
    Constants::AddScore(1234);
    ASSERT_TRUE(BattleEnd::Win());
    game.WaitUntil([] { return Driver::IsActive("missionComplete"); }, "the banner");
    game.Tap("btpause");
    EXPECT_FALSE(Driver::CanTap("pausePanel/quit"));
    // The button, the Back key and the loss of focus are tried in turn on the same banner. A time
    // scale still at 1 at the end shows that none of them halted the battle, even without its
    // panel.
    game.Back();
    game.Background(1.0f);
    EXPECT_FALSE(Driver::IsActive("pausePanel"));
    EXPECT_EQ(Time::Scale(), 1.0f);

    AwaitPanel("winResult");
    game.TapWhenReady("winResult/btnHome");
    game.Until("Menu");
    EXPECT_EQ(Constants::GetLevelCompleted(), 2);
    EXPECT_EQ(Constants::GetLevelStar(1), 3);
    EXPECT_EQ(Constants::GetHighScore(1), 1234);
}

TEST_F(BattleJourneyTest, QuestsPayOnceAndAReplayLosesNoStars) {
    LoadJsonQuest::instance->quest.listQuest = {
        {.name = "No shield", .require = 1, .rewardInfo = "star", .detail = "without shield"},
        {.name = "No revive", .require = 1, .reward = 70, .rewardInfo = "gold", .detail = "without save me"}};
    Constants::SetCoin(0);
    // Entering the level takes none of this, so after the retry below exactly one kEnergyCost is
    // missing.
    Constants::SetEnergy(20);
    Enter(2);
    Win();
    EXPECT_EQ(Constants::GetCoin(), 70);

    game.TapWhenReady("winResult/btnRetry");
    AwaitNewBattle();
    EXPECT_EQ(Constants::GetEnergy(), 20 - kEnergyCost);
    game.Wait(2.5f);
    // The quest done in the first battle is shown as done at the start of the replay, before
    // anything has been won there.
    EXPECT_TRUE(Driver::Shows("No shield (1/1)"));
    Win();
    game.Wait(4.0f);
    // The replay itself counts 2 stars, fewer than the 3 already stored. The stored stars keep the
    // better result, and the gold stays at 70 because the quest has paid before.
    EXPECT_EQ(Constants::countStar4Level, 2);
    EXPECT_EQ(Constants::GetLevelStar(1), 3);
    EXPECT_EQ(Constants::GetCoin(), 70);

    game.TapWhenReady("btnNextLevel");
    game.Until("SelectLevel");
}

TEST_F(BattleJourneyTest, ALossCompletesNothingButItsGoldCanBeMultiplied) {
    Enter(2);
    Constants::SetCoin(0);
    // Sets the battle's own tally and not the purse, which stays at 0 after the loss. What the
    // purse holds later is therefore the advert's payment alone.
    Constants::mGoldGetInGame = 40;
    Constants::AddScore(1234);
    Lose();
    EXPECT_EQ(Constants::GetLevelCompleted(), 0);
    EXPECT_EQ(Constants::GetHighScore(1), 0);
    EXPECT_EQ(Constants::GetLevelPlayedAmount(), 2);

    game.TapWhenReady("loseResult/btnAdsX2");
    game.TapWhenReady("advertClose");
    game.Wait(0.5f);
    EXPECT_EQ(Constants::GetCoin(), 0) << "closed early";

    WatchAdvert("loseResult/btnAdsX2");
    // The advert pays the multiple less the one share that the tally stands for: with xAds at 3,
    // for example, 40 * 2 = 80.
    EXPECT_EQ(Constants::GetCoin(), 40 * (KESHAdsRewards::mIns->xAds - 1));
    EXPECT_FALSE(Driver::IsActive("btnAdsX2"));

    game.TapWhenReady("loseResult/btnHome");
    game.Until("Menu");
}

TEST_F(BattleJourneyTest, StoredCountersStopAtTheirLimit) {
    // One more on top of this would overflow a signed int, which C++ leaves undefined. The hit,
    // the win and the retry between them try to push the counters on, and each must stay where it
    // is.
    constexpr int kMost = std::numeric_limits<int>::max();
    Enter(2);
    Constants::SetWinCount(kMost);
    Constants::SetLevelPlayedAmount(kMost);
    Constants::levelCompleteToday = Constants::enemyDestroyedToday = Constants::energyUsedToday = kMost;
    Constants::IncreaseHit();
    Win();
    game.TapWhenReady("winResult/btnRetry");

    for (const int counter :
         {Constants::GetWinCount(), Constants::GetLevelPlayedAmount(), Constants::levelCompleteToday,
          Constants::enemyDestroyedToday, Constants::energyUsedToday}) {
        EXPECT_EQ(counter, kMost);
    }
}

TEST_F(BattleJourneyTest, PaidRevivesGrowDearerAndCostStars) {
    Enter(2);
    // The first two revives cost 1 and 10, so 30 crystals go to 29 and then 19. The third costs
    // 20, which leaves the player one crystal short.
    Constants::SetCrystal(1 + 10 + 19);
    for (const int left : {29, 19}) {
        Die();
        game.TapWhenReady("saveMePanel/save");
        EXPECT_EQ(Constants::GetCrystal(), left);
        EXPECT_EQ(Craft().energy, Craft().totalEnergy);
        EXPECT_TRUE(Craft().shield->ActiveInScene());
        EXPECT_TRUE(Constants::isRestartFire);
        // The flag is set by the revive and must clear by itself within this time. Checking it on
        // both sides of the wait shows that it is neither missed nor left on.
        game.Wait(1.1f);
        EXPECT_FALSE(Constants::isRestartFire);
    }

    Die();
    game.TapWhenReady("saveMePanel/save");
    // A refused revive takes nothing. With the crystals raised to 20 the same offer can still be
    // taken, and it empties the balance exactly.
    EXPECT_EQ(Constants::GetCrystal(), 19);
    game.TapWhenReady("okNotEnoughCrystal");
    Constants::SetCrystal(20);
    game.TapWhenReady("saveMePanel/save");
    EXPECT_EQ(Constants::GetCrystal(), 0);

    Win();
    EXPECT_EQ(Constants::GetLevelStar(1), 1);
}

TEST_F(BattleJourneyTest, AnAdvertRevivesEvenAtTheLastMomentAndTheBackKeyDeclines) {
    Enter(2);
    const int crystals = Constants::GetCrystal();
    Die();
    // Lets most of the offer's time run out, so that the advert is still playing when the offer
    // would otherwise have ended.
    game.Wait(8.5f);
    WatchAdvert("btnWatchAd");
    EXPECT_TRUE(Craft().Object().Active());
    EXPECT_EQ(Constants::countSaveMe, 1);
    EXPECT_EQ(Constants::GetCrystal(), crystals);
    EXPECT_EQ(Time::Scale(), 1.0f);

    // The key closes an advert that is showing, and nothing behind it.
    Die();
    game.TapWhenReady("btnWatchAd");
    game.Wait(1.0f);
    game.Back();
    game.Wait(0.2f);
    // The advert closed early gives no revive, yet the offer stays open and can still be declined.
    EXPECT_TRUE(Driver::CanTap("noSave"));

    // So does it close the crystals' popup.
    Constants::SetCrystal(0);
    game.Tap("save");
    EXPECT_TRUE(Driver::IsActive("popupNotEnoughCrystal"));
    game.Back();
    game.Wait(0.2f);
    EXPECT_FALSE(Driver::IsActive("popupNotEnoughCrystal"));
    EXPECT_TRUE(Driver::CanTap("noSave"));
    EXPECT_FALSE(Constants::lose);
    // With the advert and the popup gone the key reaches the offer itself, and only this press
    // turns the death into a loss.
    game.Back();
    AwaitPanel("loseResult");
}

TEST_F(BattleJourneyTest, PauseHaltsTheBattleAndItsSettingsLast) {
    Enter(2);
    // The sign of the button's x tells the side it is on: left before the setting is changed, and
    // right in the next battle.
    EXPECT_LT(Controller().rocket->Object().Position().x, 0.0f);
    game.Back();
    EXPECT_EQ(Time::Scale(), 0.0f);
    game.TapWhenReady("rightHand");
    game.Tap("vibration");
    game.Tap("controlType1");
    ASSERT_TRUE(Controller().pausePanel->TryGet<SaveMeDone>());
    game.Tap("resume");
    EXPECT_FALSE(Driver::IsActive("pausePanel"));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Constants::isGamePaused);
    EXPECT_TRUE(Constants::isMoveMap);
    EXPECT_EQ(Settings::GetInt("Control"), 2);
    EXPECT_EQ(Settings::GetInt("Vibration"), 1);
    // The default of 1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings::GetInt("ControlType", 1), 0);

    Enter(3);
    EXPECT_GT(Controller().rocket->Object().Position().x, 0.0f);
    game.Background(1.0f);
    EXPECT_TRUE(Driver::IsActive("pausePanel"));
    game.Back();
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(BattleJourneyTest, ARetryNeedsTheLevelsEnergy) {
    Enter(2);
    // One short of the price, then exactly the price: the two sides of the check. The refusal must
    // leave the energy as it was, and the Back key must close only the prompt and keep the pause
    // panel.
    Constants::SetEnergy(kEnergyCost - 1);
    game.Tap("btpause");
    game.TapWhenReady("pausePanel/retry");
    EXPECT_TRUE(Controller().popupNotEnough->Active());
    EXPECT_EQ(Constants::GetEnergy(), kEnergyCost - 1);
    game.Back();
    EXPECT_TRUE(Driver::IsActive("pausePanel"));

    Constants::SetEnergy(kEnergyCost);
    game.TapWhenReady("pausePanel/retry");
    game.Wait(1.0f);
    EXPECT_EQ(Constants::GetEnergy(), 0);
    // Spending the last of the energy also sets this flag.
    EXPECT_EQ(Constants::isDropEngineToZeroToday, 1);
    EXPECT_FALSE(Constants::isGamePaused);
    EXPECT_FALSE(Driver::IsActive("TopCanvas")) << "the battle is at its opening again";
}

TEST_F(BattleJourneyTest, AnEndlessRetryIsAsFreeAsEnteringEndless) {
    // Set before the battle is entered. With energy one short of a retry's price, a retry that
    // charged or checked it would fail in either place it is offered, the pause panel or the loss
    // screen.
    Constants::isEnless = 1;
    Constants::SetEnergy(kEnergyCost - 1);
    Enter(10);
    game.Tap("btpause");
    EXPECT_FALSE(Driver::IsActive("pausePanel/retry/cost"));
    game.TapWhenReady("pausePanel/retry");
    game.Frame();
    StopWaves();
    EXPECT_EQ(Constants::GetEnergy(), kEnergyCost - 1);
    game.Wait(5.5f);

    Lose();
    EXPECT_FALSE(Driver::IsActive("loseResult/btnRetry/cost"));
    game.TapWhenReady("loseResult/btnRetry");
    AwaitNewBattle();
    EXPECT_EQ(Constants::GetEnergy(), kEnergyCost - 1);
    EXPECT_FALSE(Controller().popupNotEnough->Active());
}

TEST_F(BattleJourneyTest, QuittingAsksFirstAndKeepsOnlyTheItemStocks) {
    Enter(2);
    // The stock when the battle began. The one missile fired must be gone from the save after
    // quitting, while the score earned is dropped.
    const int missiles = Constants::totalRocketClick;
    game.Tap("panelControl/rocket");
    Constants::AddScore(1234);

    game.Tap("btpause");
    game.TapWhenReady("pausePanel/quit");
    game.TapWhenReady("quitPanel/no");
    EXPECT_EQ(Time::Scale(), 1.0f);

    game.Tap("btpause");
    game.TapWhenReady("pausePanel/quit");
    game.TapWhenReady("quitPanel/yes");
    // Losing focus while the battle is being left must not keep the menu from coming up.
    game.Background(0.1f);
    game.Until("Menu");
    EXPECT_EQ(Constants::GetRocket(), missiles - 1);
    EXPECT_EQ(Constants::GetHighScore(1), 0);
    EXPECT_EQ(Constants::GetLevelCompleted(), 0);
}

// The music that plays: only the menu's, once a battle has been left.
std::vector<int> Playing() {
    std::vector<int> playing;
    const auto& tracks = SoundController::instance->listSound;
    for (int track = 0; track < std::ssize(tracks); ++track) {
        // A track counts as playing when its object is active.
        if (tracks[static_cast<std::size_t>(track)]->Active()) playing.push_back(track);
    }
    return playing;
}

TEST_F(BattleJourneyTest, TheMenuPlaysOnlyItsOwnMusicHoweverSoonTheBattleIsLeft) {
    // The battle's music is due a second in; leaving just before it must not take it along, and leaving after
    // it must stop it.
    for (const float seconds : {0.7f, 0.95f, 1.5f}) {
        for (const bool retry : {false, true}) {
            SCOPED_TRACE(testing::Message() << (retry ? "energy prompt" : "quit") << " at " << seconds);
            // With no energy the retry leads to the prompt, whose way out also ends in the menu.
            // Both ways of leaving are thus tried at each moment.
            Constants::SetEnergy(retry ? 0 : 50);
            Load(2);
            StopWaves();
            // One step less than the named time, since the Back key below takes effect in the step
            // after this wait.
            game.Wait(seconds - Time::kStep);
            const std::vector<int> battleMusic = Playing();
            EXPECT_EQ(battleMusic.size(), seconds > 1.0f ? 1u : 0u);
            EXPECT_TRUE(battleMusic.empty() || battleMusic.front() < SoundController::kMenuMusic);
            game.Back();
            if (retry) {
                game.TapWhenReady("pausePanel/retry");
                game.TapWhenReady("okPopupNotEnough");
                game.TapWhenReady("panelEnoughRecommendClose");
            } else {
                game.TapWhenReady("pausePanel/quit");
                game.TapWhenReady("quitPanel/yes");
            }
            game.Until("Menu");
            // Longer than the second after which the battle's music is due, so a start still
            // pending from the battle would show up here.
            game.Wait(2.0f);
            EXPECT_EQ(Playing(), std::vector{SoundController::kMenuMusic});
        }
    }
}

// Level 2 as two empty waves, at 5 s and 8 s: the header comes with the first, and the win 2 s after the
// second.
class LastSeconds : public BattleJourneyTest {
protected:
    // Frames from the battle's load to the frame that wins it.
    int FramesToWin() {
        Load(2);
        // Starts at 1, so the result is one more than the frames run: a win in the 600th frame
        // gives 601.
        int frames = 1;
        for (; !Constants::won; ++frames) game.Frame();
        return frames;
    }

    // A member, so it stands in for the level's table during the whole test and every Load(2)
    // reads it. The first wave's delay of 3 seconds is the gap between 5 s and 8 s.
    const Resources::Override level_{"Json/LevelNew/Level2",
                                     Json::Write(LevelNew{.wave = {{.waveDelay = 3.0f}, {}}})};
};

TEST_F(LastSeconds, AQuitBeforeTheWinStoresNoneAndAfterItTheWinStaysBookedOnce) {
    const int toWin = FramesToWin();
    game.TapWhenReady("winResult/btnHome");
    game.Until("Menu");

    // The pause lands up to the frame before the win's; from the win's own frame on, it is refused.
    int quitBefore = 0, quitAfter = 0, refused = 0;
    for (const int early : {150, 90, 60, 30, 20, 12, 6, 3, 2, 1, 0, -1, -30}) {
        SCOPED_TRACE(testing::Message() << "the pause pressed " << early << " frames before the win");
        // Taken anew each time round, as the wins of earlier rounds stay in the save.
        const WinBooks before = WinBooks::Now();
        Load(2);
        Constants::AddScore(1234);
        // Runs toWin - early - 1 frames, and the tap then lands in the second frame after them.
        // With the win in frame 600, early = 3 runs 597 frames and lands in 599, just before the
        // win, while early = 2 lands in 600 itself.
        for (int frame = 1; frame < toWin - early; ++frame) game.Frame();
        game.Tap("btpause");
        const bool paused = Driver::IsActive("pausePanel");
        const WinBooks booked = WinBooks::Now();
        if (Constants::won) {
            EXPECT_EQ(booked.best, 1234);
            EXPECT_EQ(booked.wins, before.wins + 1);
        }
        // Only the clear cases are fixed here. Near the win either outcome may come, so long as it
        // is consistent; the next test pins down the exact frame.
        if (early >= 30) {
            EXPECT_TRUE(paused && !Constants::won);
        }
        if (early < 0) {
            EXPECT_FALSE(paused);
        }

        if (paused) {
            ++(Constants::won ? quitAfter : quitBefore);
            game.TapWhenReady("pausePanel/quit");
            game.TapWhenReady("quitPanel/yes");
        } else {
            ++refused;
            AwaitPanel("winResult");
            game.TapWhenReady("winResult/btnHome");
        }
        game.Until("Menu");
        // Whichever way the battle ended, leaving it stores nothing beyond what was there when the
        // pause was pressed.
        EXPECT_EQ(WinBooks::Now(), booked);
    }
    // Both outcomes must have occurred, or the loop would have tested only one side of the win. No
    // pause may have opened on a battle already won.
    EXPECT_GT(quitBefore, 0);
    EXPECT_EQ(quitAfter, 0);
    EXPECT_GT(refused, 0);
}

// Each way of pausing, pressed in the frame before the win, in the win's own frame and after it. A press
// in the win's frame is handled before the step that stores the win runs in it, and must still find the
// battle decided.
TEST_F(LastSeconds, APauseInTheWinsOwnFrameIsRefusedAsAfterIt) {
    Load(2);
    // Counts from 0, so this is the number of frames run up to the win, one less than FramesToWin
    // would give.
    int winFrame = 0;  // counted from the load's
    for (; !Constants::won; ++winFrame) game.Frame();
    game.TapWhenReady("winResult/btnHome");
    game.Until("Menu");

    enum class Way { Button, BackKey, LostFocus };
    struct Case {
        Way way;
        int frame;  // of the press, from the win's; losing focus comes after that frame
        bool opens;
    };
    constexpr auto kCases = std::to_array<Case>({{Way::Button, -1, true},
                                                 {Way::Button, 0, false},
                                                 {Way::Button, 1, false},
                                                 {Way::BackKey, -1, true},
                                                 {Way::BackKey, 0, false},
                                                 {Way::LostFocus, -1, true},
                                                 {Way::LostFocus, 0, false}});
    for (const auto& [way, frame, opens] : kCases) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(way) << " in frame " << frame);
        // Puts the level back to unwon in each case, so that a win shows as level 2 with 3 stars
        // and a quit as no change at all.
        Settings::SetInt("lc", 1);  // level 2 not yet won
        StoredProgress::SetLevelStar(1, 0);
        const WinBooks before = WinBooks::Now();
        Load(2);
        Constants::AddScore(1234);
        const int pressed = winFrame + frame;
        const auto run = [this](int frames) {
            for (int done = 0; done < frames; ++done) game.Frame();
        };
        switch (way) {
            case Way::Button:
                run(pressed - 2);  // a tap is pressed in one frame and lands in the next
                game.Tap("btpause");
                break;
            case Way::BackKey:
                // The key takes effect in the very next frame, so one frame fewer is run, against
                // two for a tap.
                run(pressed - 1);
                game.Back();
                break;
            case Way::LostFocus:
                run(pressed);
                game.Background(1.0f);
                break;
        }

        const bool paused = Driver::IsActive("pausePanel");
        EXPECT_EQ(paused, opens);
        // Just one of the two happens: the pause opens or the battle is won.
        EXPECT_EQ(Constants::won, !opens);
        // Follows what happened and not what was expected, so a failed case still finds its way to
        // the menu and the next one starts cleanly.
        if (paused) {
            // The win was due a frame later. Waiting far past that shows that the pause really
            // holds it back.
            game.Wait(3.0f);
            EXPECT_FALSE(Constants::won);
            game.TapWhenReady("pausePanel/quit");
            game.TapWhenReady("quitPanel/yes");
            game.Until("Menu");
            EXPECT_EQ(WinBooks::Now(), before);
        } else {
            EXPECT_EQ(Time::Scale(), 1.0f);
            AwaitPanel("winResult");
            game.TapWhenReady("winResult/btnHome");
            game.Until("Menu");
            const WinBooks after = WinBooks::Now();
            EXPECT_EQ(after.level, 2);
            EXPECT_EQ(after.stars, 3);
            EXPECT_EQ(after.best, 1234);
            EXPECT_EQ(after.wins, before.wins + 1);
        }
    }
}

}  // namespace
}  // namespace morvane
