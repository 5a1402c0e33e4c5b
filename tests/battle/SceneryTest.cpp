#include "battle/scenery/Rock.h"
#include "battle/scenery/RockController.h"
#include "core/Constants.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, RocksAreReusedAndStandStillInAPause) {
    auto& launcher = Make<RockController>();
    launcher.rock.fill(
        [](SceneObject& parent) -> SceneObject& { return parent.AddChild("rock").Add<Rock>().Object(); });
    launcher.pooledAmount = 1;
    launcher.moveTime = 4.0f;

    Wait(4.5f);
    const SceneObject& rock = *launcher.Object().Children().front();
    ASSERT_TRUE(rock.Active());
    const Vec2 place = rock.Position();

    // The launches at 8 s and 12 s find no idle rock; this one's time is up at 14 s.
    Constants::isGamePaused = true;
    Wait(10.0f);
    EXPECT_EQ(rock.Position(), place);
    EXPECT_FALSE(rock.Active());

    Wait(2.0f);
    EXPECT_TRUE(rock.Active());
    EXPECT_EQ(launcher.Object().Children().size(), 1U);
}

}  // namespace
}  // namespace morvane
