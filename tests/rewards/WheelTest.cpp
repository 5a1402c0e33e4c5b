/*
 * Plays the prize wheel through the real menu and checks that the odds, the pointer and the
 * payment agree. The fixture opens the wheel; a test then sets the number of turns where it
 * matters, picks a seed if it needs a certain prize, spins, and waits until isRotate clears.
 * Prizes are judged by the change they make to the counters in Constants.
 */
#include "platform/base/Random.h"
#include "platform/widgets/Pointer.h"
#include "rewards/SpinWheel.h"
#include "rewards/WheelPrizes.h"
#include "support/RewardsTest.h"

namespace morvane {
namespace {

class WheelTest : public RewardsTest {
protected:
    WheelTest() {
        OpenMenu();
        Press({"spinWheel"});
        game.Wait(0.5f);
    }

    static SpinWheel& Wheel() { return *SpinWheel::instance; }

    void AwaitStop() {
        game.WaitUntil([] { return !Wheel().isRotate; }, "the wheel to stop");
    }

    static void RigFor(int slot) {
        std::uint64_t seed = 0;
        // Tries seeds from 0 until the first value drawn lands in the slot. That trial used the
        // value up, so the seed is set again for the spin to draw it; nothing else may draw in
        // between.
        for (Random::Seed(seed); WheelSlotFor(Random::Value()) != slot;) Random::Seed(++seed);
        Random::Seed(seed);
    }
};

TEST(WheelOddsTest, TheLimitsBelongToTheNextSlot) {
    EXPECT_EQ(WheelSlotFor(0.108f), 2);
    EXPECT_EQ(WheelSlotFor(0.972f), 6);
    EXPECT_EQ(WheelSlotFor(0.98f), 8);
    EXPECT_EQ(WheelSlotFor(0.99f), 9);
    EXPECT_EQ(WheelSlotFor(1.0f), 9);
}

TEST_F(WheelTest, ThePointerEndsOnThePrizeThatIsPaid) {
    const std::pair<int (*)(), int> gains[] = {
        {Constants::GetCoin, 200},    {[] { return static_cast<int>(Constants::GetTimeX2Coin()); }, 3600},
        {Constants::GetSupport, 2},   {Constants::GetShield, 2},
        {Constants::GetRocket, 2},    {AllCards, 30},
        {Constants::GetCoin, 500},    {Constants::GetCoin, 15000},
        {Constants::GetCrystal, 100}, {Constants::GetEnergy, 15},
        {Constants::GetCoin, 0},      {Constants::GetCrystal, 2}};
    Constants::SetCountSpin(12);
    // Slots count from 1 and groupItem from 0, so slot 1 is checked against item 0; the increment
    // sits in the last use of slot.
    for (int slot = 1; const auto& [held, gain] : gains) {
        SCOPED_TRACE(slot);
        const int before = held();
        RigFor(slot);
        Wheel().SpinStart();
        AwaitStop();
        EXPECT_EQ(held(), before + gain);
        const Vec2 fromHub =
            Pointer::CentreOf(*Wheel().groupItem[slot++ - 1]) - Wheel().spinControl->Position();
        EXPECT_NEAR(AngleOf(fromHub), 90.0f, 2.5f);
    }
    EXPECT_EQ(Constants::GetCountSpin(), 0);
}

TEST_F(WheelTest, ATurningWheelCannotBeSpunAgainOrLeft) {
    // Two turns, so that the second spin isn't refused merely for want of a turn.
    Constants::SetCountSpin(2);
    game.Tap("btnSpinCenter");
    Wheel().SpinStart();
    Wheel().SpinCancel();
    game.Back();
    EXPECT_EQ(Constants::GetCountSpin(), 1);
    EXPECT_TRUE(Driver::IsActive("spinWheelObject"));

    AwaitStop();
    Press({"spinWheelObjectBack"});
    EXPECT_TRUE(Driver::CanTap("fight"));
}

TEST_F(WheelTest, QuittingMidSpinKeepsThePrizeOfTheTokenThatWasSpent) {
    Constants::SetCountSpin(1);
    const int gold = Constants::GetCoin();
    RigFor(8);
    Wheel().SpinStart();
    game.Wait(3.0f);
    // Without this, a wheel that had already stopped would have paid in the usual way, and the
    // relaunch would prove nothing.
    ASSERT_TRUE(Wheel().isRotate);

    game.Relaunch();
    OpenMenu();
    EXPECT_EQ(Constants::GetCountSpin(), 0);
    EXPECT_EQ(Constants::GetCoin(), gold + 15000);
    Press({"spinWheel"});
    game.Wait(0.5f);
    EXPECT_FALSE(Wheel().isRotate);
    EXPECT_EQ(TextOf("txtTurn"), "FREE");
}

TEST_F(WheelTest, AVideoBringsATurnWhenThereIsNone) {
    game.Tap("btnSpinCenter");
    AwaitStop();
    EXPECT_EQ(TextOf("txtTurn"), "FREE");
    game.Tap("btnSpinCenter");
    WatchAdvert({"mBtnYes"});
    EXPECT_EQ(TextOf("txtTurn"), "1 TURN");
}

}  // namespace
}  // namespace morvane
