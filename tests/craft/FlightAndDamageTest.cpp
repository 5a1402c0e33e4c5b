/*
 * Flies the craft with fed pointer input and lets tagged things touch it, to check its movement,
 * its death and the cost of each kind of blow. Enter loads a new battle, Touch gives a contact of
 * one frame, and Place leaves a thing in contact for as long as a test needs. The HP and shield
 * sums rest on the fixture's round numbers: 1000 HP, 200 shield points and a defence of 60.
 */
#include "craft/CraftTest.h"

#include "battle/BattleEnd.h"
#include "battle/GamePlayEventListener.h"
#include "battle/ListTag.h"
#include "core/Constants.h"
#include "craft/DamageRules.h"
#include "craft/SkillRankController.h"
#include "online/OnlineManager.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

using Flight = CraftTest;
using Damage = CraftTest;

void ExpectAt(const SceneObject& object, Vec2 position) {
    EXPECT_NEAR(object.Position().x, position.x, 1e-3f);
    EXPECT_NEAR(object.Position().y, position.y, 1e-3f);
}

TEST_F(Flight, FollowsThePointerInTheSameFrameWithoutJumpingToIt) {
    Enter({});
    const Vec2 start = Craft().Object().Position();
    Input::FeedPress({-50, 100});
    Frames();
    // A press only sets the point from which the drag is measured.
    ExpectAt(Craft().Object(), start);

    Input::FeedMove({-20, 150});
    Frames();
    // The pointer moved by (30, 50), and a hundred of its units make one unit of the world.
    ExpectAt(Craft().Object(), start + Vec2(0.3f, 0.5f));

    Input::FeedMove({900, 900});
    Frames();
    ExpectAt(Craft().Object(), {Craft().boundary.xMax, 2.0f});
    Input::FeedMove({-900, -900});
    Frames();
    ExpectAt(Craft().Object(), {Craft().boundary.xMin, -3.8f});
}

TEST_F(Flight, StandsStillDuringAPauseAndDoesNotCatchUpAfterIt) {
    Enter({});
    const Vec2 start = Craft().Object().Position();
    Input::FeedPress({0, 0});
    Frames();
    Constants::isGamePaused = true;
    Input::FeedMove({100, 0});
    Frames();
    Constants::isGamePaused = false;
    // The 100 units dragged during the pause are dropped. Only the 10 from here on count, which is
    // 0.1 in the world.
    Input::FeedMove({110, 0});
    Frames();
    ExpectAt(Craft().Object(), start + Vec2(0.1f, 0.0f));
}

TEST_F(Flight, IgnoresADragThatBeganOnAButton) {
    Enter({});
    Wait(4.0f);
    const Vec2 start = Craft().Object().Position();
    Input::FeedPress(Pointer::CentreOf(GamePlayEventListener::instance->rocket->Object()));
    Frames();
    Input::FeedMove({0, 0});
    Frames();
    ExpectAt(Craft().Object(), start);
}

TEST_F(Flight, TheTutorialFliesCraftOneWithEndlessHp) {
    // Asks for craft 5 on purpose, to show that level 1 overrides the choice.
    Enter({.craft = 5, .level = 1});
    EXPECT_TRUE(Craft().planeSkeleton[0]->Active());
    EXPECT_FALSE(Craft().planeSkeleton[4]->Active());
    Touch(ListTag::TAG_DANDICH2);
    // Still the full amount after a hit, and not the 1000 HP that the fixture sets.
    EXPECT_EQ(Craft().textHealth->GetText(), "100000");
}

TEST_F(Flight, DeathHandsOverToTheRevivePanelAndARevivedCraftFliesInAgain) {
    Enter({});
    Craft().fireRocket = true;
    Die();
    EXPECT_FALSE(Craft().Object().Active());
    EXPECT_FALSE(Craft().fireRocket);
    EXPECT_TRUE(Craft().saveMePanel->Active());
    EXPECT_TRUE(Constants::isGamePaused);

    Revive();
    // The revived craft holds its fire while it flies in: still silent after 1.5 seconds, firing
    // after 2.
    Wait(1.5f);
    EXPECT_FALSE(Craft().isFire);
    Wait(0.5f);
    EXPECT_TRUE(Craft().isFire);
}

TEST_F(Flight, TheEndOfAMatchTakesTheCraftOutWithoutARevive) {
    Enter({});
    Constants::isplayonline = 1;
    OnlineManager::getInstance().timePlay = 0.0f;
    Frames();
    EXPECT_FALSE(Craft().Object().Active());
    EXPECT_FALSE(Craft().saveMePanel->Active());
}

TEST_F(Damage, AWonBattleCostsNoHpAndCanNeitherBeLostNorRevived) {
    Enter({});
    ASSERT_TRUE(BattleEnd::Win());
    for (const std::string_view tag : {ListTag::TAG_BIGROCKET, ListTag::TAG_BOMB, ListTag::TAG_DANDICH2}) {
        Touch(tag);
    }
    // Unlike the touches above, this one stays in contact for half a second, long enough for
    // repeated damage.
    Place(ListTag::TAG_BOSS2);
    Wait(0.5f);
    EXPECT_EQ(Craft().energy, kHp);

    Craft().energy = 0.0f;
    Frames();
    EXPECT_FALSE(Craft().saveMePanel->Active());
    // The battle has already been decided, so a defeat is refused.
    EXPECT_FALSE(BattleEnd::Lose());
}

TEST(DamageRules, ChangeAtTheirThresholds) {
    // With a defence of 60, damage below it costs 25, from 60 to 70 it costs 35, and at 71 the
    // loss is the difference, 71 - 60 = 11. The loss therefore falls as the damage passes 70.
    for (const auto& [damage, loss] : {std::pair{59, 25}, {60, 35}, {70, 35}, {71, 11}}) {
        EXPECT_EQ(BulletLoss(damage, 60, 5.0f), loss) << damage;
    }
    EXPECT_EQ(HeavyBulletLoss(109, 500.0f, 5.0f), 6.0f);
    // From 110 on, the loss is a tenth of the 500 passed in.
    EXPECT_EQ(HeavyBulletLoss(110, 500.0f, 5.0f), 50.0f);
    for (const auto& [level, extra] :
         {std::pair{10, 0}, {11, 5}, {21, 10}, {31, 15}, {50, 15}, {51, 20}, {61, 0}}) {
        EXPECT_EQ(ExtraDamageOfLevel(level), extra) << level;
    }
}

TEST_F(Damage, EachBlowCostsHpOrShieldOrNothingByWhatGuardsTheCraft) {
    struct Blow {
        std::string_view tag;
        float hp;
        bool usedUp;
        int shieldPoints;  // negative if it breaks the bubble
    };
    const Blow blows[] = {
        {ListTag::TAG_DANDICH, 25, true, 15},     {ListTag::TAG_DANDICH2, 55, true, 25},
        {ListTag::TAG_ENEMY, 25, false, 10},      {ListTag::TAG_BOMB, 500, false, -1},
        {ListTag::TAG_BIGROCKET, 1000, true, -1},
    };
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.tag);
        // A new battle for each blow restores full HP. Level 11 adds the extra 5 to the damage.
        Enter({.level = 11});
        // The guard is tried first: it has to stop the blow without using it up. The bubble comes
        // next, and the bare craft last.
        SkillRankController::instance->shieldNoDmg->SetActive(true);
        EXPECT_FALSE(Touch(blow.tag));
        SkillRankController::instance->shieldNoDmg->SetActive(false);

        Touch(ListTag::TAG_ITEMSHIELD);
        EXPECT_EQ(Touch(blow.tag), blow.usedUp);
        EXPECT_EQ(Craft().shield->Active(), blow.shieldPoints > 0);
        // A blow that breaks the bubble leaves 0 points, and what it had beyond them does not
        // reach the HP: a bomb costs 500 without a bubble but nothing through one of 200.
        const int left = blow.shieldPoints > 0 ? kShieldPoints - blow.shieldPoints : 0;
        EXPECT_FLOAT_EQ(Craft().shieldBarImage->fill * kShieldPoints, static_cast<float>(left));
        EXPECT_EQ(Craft().energy, kHp);

        Craft().shield->SetActive(false);
        EXPECT_EQ(Touch(blow.tag), blow.usedUp);
        EXPECT_EQ(Craft().energy, kHp - blow.hp);
        EXPECT_NEAR(Craft().healthBarImage->fill, 1.0f - blow.hp / kHp, 1e-5f);
        EXPECT_EQ(Craft().textHealth->GetText(), std::to_string(static_cast<int>(kHp - blow.hp)));
    }
}

TEST_F(Damage, LastingContactsShareOneTickEveryFifthOfASecond) {
    Enter({});
    Place(ListTag::TAG_BOSS2);
    Wait(0.1f);
    EXPECT_EQ(Craft().energy, kHp - 70);
    Place(ListTag::TAG_BOSS2);
    // After 0.55 seconds in all, ticks have come at about 0, 0.2 and 0.4. The second boss adds
    // none, so the loss is 3 * 70 and not more.
    Wait(0.45f);
    EXPECT_EQ(Craft().energy, kHp - 3 * 70);
}

TEST_F(Damage, ABeamWearsTheBubbleDownUntilItIsGone) {
    Enter({});
    Touch(ListTag::TAG_ITEMSHIELD);
    SceneObject& beam = Place(ListTag::TAG_DANDICH3, {0.5f, 0.0f});
    Frames(3);
    beam.Move({2.0f, 0.0f});
    Frames();
    // Coming into the beam costs 30, each of the two further frames in it 20, and leaving it 30
    // again: 200 - 100 = 100.
    EXPECT_EQ(Constants::shield, kShieldPoints - 30 - 2 * 20 - 30);
    beam.Move({-2.0f, 0.0f});
    // From 100, coming in again leaves 70, and four more frames lead through 50, 30 and 10 to
    // nothing.
    Frames(5);
    EXPECT_FALSE(Craft().shield->Active());
}

TEST_F(Damage, TheCrackShowsAtHalfHpAndRestsTwentySecondsEvenAcrossADeath) {
    Enter({});
    const auto cracks = [this] {
        Craft().crackView->SetActive(false);
        // Starts 50 above half, so that the hit brings the HP down to the threshold.
        Craft().energy = kHp / 2 + 50;
        Touch(ListTag::TAG_DANDICH2);
        return Craft().crackView->Active();
    };
    EXPECT_TRUE(cracks());
    Die();
    Revive();
    Wait(19.0f);
    EXPECT_FALSE(cracks());
    // The attempt at 19 seconds showed nothing and did not start the rest anew, so one more second
    // is enough.
    Wait(1.0f);
    EXPECT_TRUE(cracks());
}

}  // namespace
}  // namespace morvane
