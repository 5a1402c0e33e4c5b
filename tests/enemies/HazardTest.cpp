/*
 * Plays battles that hold nothing but hazards and checks their effect on the craft, the score and
 * the enemy count. The tests find the live objects, write their health or position directly, then
 * step the game so that the change takes effect. Score and count are shared state, so they are
 * read after the last step.
 */
#include "Arena.h"

#include "enemies/hazards/BigRocket.h"
#include "enemies/hazards/StoneController.h"
#include "enemies/hazards/TrapController.h"
#include "enemies/hazards/TrapElement.h"
#include "enemies/waves/WaveManager.h"

namespace morvane {
namespace {

using testing::ElementsAre;

class Hazards : public Arena {
protected:
    // Losses add up: a trap keeps the nodes lost in earlier calls, so the result shows the beams
    // left after all of them, in listLaser order.
    std::vector<bool> BeamsAfterLosing(TrapController& trap, std::size_t node) {
        trap.listTrap.at(node)->currentHP = 0;
        game.Frame();
        std::vector<bool> beams;
        for (const auto& beam : trap.listLaser) beams.push_back(beam->Active());
        return beams;
    }
};

TEST_F(Hazards, ANodeTakesItsOwnBeamsWithItAndPaysNothing) {
    PlayNew({Grid({{51, 2, 0}, {54, 5, 0}, {56, 8, 0}}, 0.0f)});
    const auto traps = Live<TrapController>();
    EXPECT_EQ(traps.at(2)->listTrap.at(0)->currentHP, HealthOfRow(29));
    EXPECT_THAT(BeamsAfterLosing(*traps[0], 1), ElementsAre(false));
    EXPECT_THAT(BeamsAfterLosing(*traps[1], 0), ElementsAre(false, true));
    EXPECT_THAT(BeamsAfterLosing(*traps[2], 0), ElementsAre(false, true, true, false));
    // The four beams act as a ring, beam i joining nodes i and i + 1: node 0 took beams 0 and 3,
    // and node 2 now takes 1 and 2.
    EXPECT_THAT(BeamsAfterLosing(*traps[2], 2), ElementsAre(false, false, false, false));
    EXPECT_EQ(Constants::lastscore, 0);
    EXPECT_EQ(WaveManager::instance->countEnemy, 3);
}

TEST_F(Hazards, ATrapsBeamHurtsTheCraft) {
    const Vec2 middle = Meet<TrapController>(51).Object().Position();
    Craft().Object().SetPosition(middle);
    game.Wait(0.1f);
    EXPECT_LT(Craft().energy, Craft().totalEnergy);
}

TEST_F(Hazards, WhatFallsOffTheBottomPaysNothingEvenIfItDiesThere) {
    auto& meteor = Meet<StoneController>(43);
    EXPECT_EQ(meteor.health, HealthOfRow(23));
    meteor.Object().SetPosition({0.0f, -5.1f});
    // Written before the same single frame as the fall, so that both are met together and the fall
    // has to win.
    meteor.currentHP = 0;
    game.Frame();
    EXPECT_EQ(WaveManager::instance->countEnemy, 0);
    EXPECT_EQ(Constants::lastscore, 0);
}

TEST_F(Hazards, ARocketStrikeWarnsOnTheScreenThenDropsOneRocketFromAboveIt) {
    PlayNew({Grid({{58, 0, 5}}, 0.0f)});
    const Vec2 marker = Driver::Object("rocketStrike/target").Position();
    EXPECT_LT(marker.y, 3.5f);
    Wait(2.4f);
    EXPECT_TRUE(Live<BigRocket>().empty());

    Await([] { return !Live<BigRocket>().empty(); }, "the rocket", 0.2f);
    ASSERT_EQ(Live<BigRocket>().size(), 1U);
    EXPECT_EQ(Live<BigRocket>()[0]->Object().Position(), marker + Vec2(0.0f, 2.0f));
    // With the bound above, the marker lies between 2.5 and 3.5: at 3.0 the rocket would start at
    // 5.0.
    EXPECT_GT(marker.y + 2.0f, 4.5f);
    Await([] { return Live<BigRocket>().empty(); }, "the rocket to go", 2.0f);
}

}  // namespace
}  // namespace morvane
