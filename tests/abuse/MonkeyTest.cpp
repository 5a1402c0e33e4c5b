/*
 * Lets a seeded monkey play the real game for thousands of frames, on a first run and on an
 * advanced save, and then find its way home.
 */
#include "driver/Monkey.h"

#include <gmock/gmock.h>

#include "core/Constants.h"
#include "driver/Driver.h"
#include "platform/scene/Scenes.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kFrames = 15'000;

TEST(MonkeyTest, BreaksNothingOnAFirstRun) {
    Driver game({.firstRunHints = true});
    Monkey monkey(game, 1);
    monkey.Play(kFrames);
    monkey.FindWayHome();
}

TEST(MonkeyTest, BreaksNothingOnAnAdvancedSave) {
    Driver game;
    Monkey monkey(game, 2);
    monkey.MakeUpProgress();
    monkey.Play(kFrames);
    monkey.FindWayHome();
}

// Tests the monkey itself: if it missed a negative balance or a screen without an exit, the tests
// above could pass on a broken game.
TEST(MonkeyTest, NoticesADebtAndADeadEnd) {
    Driver game;
    game.Until("Menu");
    Monkey monkey(game, 3);
    Constants::SetCrystal(-1);
    EXPECT_THAT([&] { monkey.Play(1); }, ThrowsMessage<StepFailure>(HasSubstr("crystals fell to -1")));

    // The scene's builder adds nothing, so there is nothing to press.
    Scenes::Register("Void", {[](SceneObject& /*root*/) {}});
    Scenes::Load("Void");
    game.Until("Void");
    EXPECT_THAT([&] { monkey.FindWayHome(); }, ThrowsMessage<StepFailure>(HasSubstr("no way out")));
}

}  // namespace
}  // namespace morvane
