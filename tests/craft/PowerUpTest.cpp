/*
 * Lets the craft pick things up and use its rank skills, and checks how long each effect lasts and
 * what is left when several overlap. Most tests touch an item or start a skill, wait until just
 * before and just after its end, and compare the craft with its state from before. Times add up
 * over the waits of a test, so changing one wait moves the later checks too.
 */
#include "craft/CraftTest.h"

#include "battle/BattleEnd.h"
#include "battle/ListTag.h"
#include "battle/effects/CoinEffControl.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "craft/SkillRankController.h"

namespace morvane {
namespace {

using PickUp = CraftTest;

// Gives the craft a single rank whose skill values the test chooses.
class Skill : public CraftTest {
protected:
    void EnterRanked(int craft, UpgradeRank row, int level = 2) {
        // Row 0 is left empty and row 1 holds the given values, to match the rank 1 that is
        // entered below. The table has to be filled before Enter loads the battle.
        LoadJsonUpgrade::instance->planes[craft - 1].rank = {{}, row};
        Enter({.craft = craft, .rank = 1, .level = level});
    }
    static SkillRankController& Skills() { return *SkillRankController::instance; }
};

// Gathers the values that pick-ups may change, so that one comparison shows whether the craft is
// back to its own weapon.
auto Armament(const MyPlaneController& craft) {
    return std::tuple(craft.dan, craft.level, craft.fireRate, craft.subFireRate, craft.speedAttack);
}

TEST_F(PickUp, WeaponsReplaceTheCraftsFireForAWhile) {
    Enter({});
    EXPECT_TRUE(Touch(ListTag::TAG_ITEM3));
    FireOnce();
    EXPECT_TRUE(Craft().laser->Active());
    // The beam takes the place of the bullets, so firing puts no projectile in flight.
    EXPECT_TRUE(Shots().empty());
    Wait(5.0f);
    EXPECT_FALSE(Craft().laser->Active());

    Touch(ListTag::TAG_ITEM6);
    Craft().isFire = true;
    Wait(0.7f);
    ASSERT_EQ(Shots("dan6").size(), 2U);
    // The reference does not keep the wave alive; it turns false once the object has been
    // destroyed.
    const Ref<SceneObject> wave = Shots().front();
    Wait(19.0f);
    EXPECT_FALSE(wave);
    // 19.7 seconds after the pick-up the craft's own bullets are still held back. A second later
    // they are flying again.
    EXPECT_TRUE(Shots("bullet1_1").empty());
    Wait(1.0f);
    EXPECT_FALSE(Shots("bullet1_1").empty());
}

TEST_F(PickUp, SecondMissilesAndShieldsDoNotOutlastTheFirst) {
    Enter({});
    for (int round = 0; round < 2; ++round) {
        Touch(ListTag::TAG_ITEM5);
        Touch(ListTag::TAG_ITEMSHIELD);
        // The second pair is picked up at 4.9 seconds. At 9.8 both effects still run, and at 10.1
        // both are gone, where a renewal would have carried them to about 14.9. The second
        // pick-ups still count as used.
        Wait(4.9f);
    }
    EXPECT_TRUE(Craft().fireRocket && Craft().shield->Active());
    Wait(0.3f);
    EXPECT_FALSE(Craft().fireRocket || Craft().shield->Active());
    EXPECT_EQ(Constants::useRocket, 2);
    EXPECT_EQ(Constants::useShield, 2);
}

TEST_F(PickUp, TimersRunOnWhileTheCraftIsDead) {
    Enter({.weaponLevel = 3});
    const auto own = Armament(Craft());
    for (const auto tag : {ListTag::TAG_ITEMSPEED, ListTag::TAG_ITEMSHIELD, ListTag::TAG_ITEMDESTROY})
        Touch(tag);
    EXPECT_TRUE(GameManager::isDestroyAll);
    Die();
    // The pause that comes with a death does not stop the timers: this second and the 14 after the
    // revive together outlast the effects.
    Wait(1.0f);
    EXPECT_FALSE(GameManager::isDestroyAll);
    Revive();
    Wait(14.0f);
    EXPECT_FALSE(Craft().shield->Active());
    EXPECT_EQ(Armament(Craft()), own);
}

TEST_F(PickUp, HoweverSpeedOverlapsTheCraftEndsAtItsOwnLevelAndRates) {
    // Level 1 has room to rise, 7 rises to the top level, and 8 cannot rise and shows the extra
    // laser instead.
    for (const int level : {1, 7, 8}) {
        SCOPED_TRACE(level);
        Enter({.weaponLevel = level});
        const auto own = Armament(Craft());
        const float interval = Craft().fireRate;
        for (int round = 0; round < 2; ++round) {
            Touch(ListTag::TAG_ITEMSPEED);
            // Holds in the second round too: the boost is not stacked, so level 1 stays at 2 and
            // the interval is divided by 1.5 only once.
            EXPECT_EQ(Craft().level, std::min(level + 1, 8));
            EXPECT_FLOAT_EQ(Craft().fireRate, interval / 1.5f);
            EXPECT_EQ(Craft().laser9[3]->Active(), level == 8);
            Touch(ListTag::TAG_ITEM3);
            Wait(6.0f);
        }
        // Now 21 seconds after the first speed item and 15 after the second.
        Wait(9.0f);
        EXPECT_EQ(Armament(Craft()), own);
    }
}

TEST_F(PickUp, HealthIsCappedAndCrystalsAreSavedAtOnce) {
    Enter({});
    Craft().energy = 600.0f;
    Touch(ListTag::TAG_ITEMENERGY);
    EXPECT_EQ(Craft().energy, 850.0f);
    Touch(ListTag::TAG_ITEMENERGY);
    // 850 + 250 would be 1100, so the cap applies.
    EXPECT_EQ(Craft().energy, kHp);

    const int crystals = Constants::GetCrystal();
    Touch(ListTag::TAG_ITEMCRYSTAL);
    EXPECT_EQ(Constants::GetCrystal(), crystals + 1);
    EXPECT_EQ(Constants::mCrystalGetInGame, 1);
    EXPECT_EQ(Constants::lastscore, 10);
}

TEST_F(Skill, ExtraGoldComesOnTopOfDoubleGoldButNotInTheTutorial) {
    Constants::isX2Coin = true;
    for (const auto& [level, gold] : {std::pair{2, 9}, {1, 0}}) {
        EnterRanked(2, {.value = 0.5f}, level);
        // Read after entering, so that the difference is what this one coin brings. The count for
        // the battle starts at 0 again with each entry, which is why it equals the same amount.
        const int before = Constants::GetCoin();
        const Ref<CoinEffControl> coin = GameManager::Instance()->goldPool.New();
        coin->SetInfo(Craft().Object().Position());
        coin->size = 2;
        Wait(0.3f);
        EXPECT_FALSE(coin->Object().Active());
        EXPECT_EQ(Constants::GetCoin() - before, gold);
        EXPECT_EQ(Constants::mGoldGetInGame, gold);
    }
}

TEST_F(Skill, NoneShowsWithoutARankOrInTheTutorial) {
    const auto iconShows = [] {
        return std::ranges::any_of(Skills().listSkill, [](auto icon) { return icon->Active(); });
    };
    Enter({.craft = 2});
    EXPECT_FALSE(iconShows());
    // Level 1 hides the skill even though the craft has a rank.
    EnterRanked(1, {.cooldown = 5}, 1);
    EXPECT_FALSE(iconShows());
    EXPECT_EQ(Skills().dmgReceive, 25);
    EnterRanked(10, {.value = 4});
    EXPECT_TRUE(iconShows());
    EXPECT_EQ(Skills().hpSteal, 4.0f);
}

TEST_F(Skill, TheSpeedBoostRecursAndNeverBringsBackAnEndedPickUp) {
    EnterRanked(1, {.value = 0.2f, .time = 4, .cooldown = 15});
    const float own = Craft().speedAttack;
    Touch(ListTag::TAG_ITEMSPEED);
    Wait(14.0f);
    // The pick-up's 1.3 and the skill's 1.2 multiply while both run.
    EXPECT_FLOAT_EQ(Craft().speedAttack, own * 1.3f * 1.2f);
    Wait(4.0f);
    // Both have ended. If the skill put back the speed it had found at its start, the pick-up's
    // 1.3 would return here.
    EXPECT_FLOAT_EQ(Craft().speedAttack, own);
    Wait(11.0f);
    EXPECT_FLOAT_EQ(Craft().speedAttack, own * 1.2f);
}

TEST_F(Skill, HpIsRestoredOnceEachCooldown) {
    EnterRanked(7, {.value = 0.1f, .cooldown = 5});
    Craft().energy = 500.0f;
    Wait(10.0f);
    // Two cooldowns of 5 seconds fit in, each giving back a tenth of the 1000 HP: 500 + 2 * 100.
    EXPECT_EQ(Craft().energy, 700.0f);

    Craft().energy = 0.0f;
    Wait(6.0f);
    EXPECT_EQ(Craft().energy, 0.0f) << "a craft that is shot down waits for a revive";
}

TEST_F(Skill, RocketsRiseOnToTheScreenAndAreRefusedWhileCoolingDown) {
    EnterRanked(4, {.value = 20, .cooldown = 5});
    Skills().ActiveRocket();
    Skills().ActiveRocket();
    Wait(0.9f);
    // The second call came during the cooldown, so there are 20 rockets and not 40.
    EXPECT_EQ(Shots("skill_rocket").size(), 20U);
    for (const SceneObject* rocket : Shots()) EXPECT_GT(rocket->Position().y, -4.0f);
    Wait(4.1f);
    Skills().ActiveRocket();
    // Five seconds after the first launch the skill is ready again, and this is a new salvo of 20.
    EXPECT_EQ(Shots("skill_rocket").size(), 20U);
}

TEST_F(Skill, TheButtonDoesNothingOnceTheBattleIsOver) {
    EnterRanked(4, {.value = 20, .cooldown = 5});
    ASSERT_TRUE(BattleEnd::Lose());
    Skills().ActiveRocket();
    Wait(0.9f);
    EXPECT_TRUE(Shots("skill_rocket").empty());

    EnterRanked(12, {.value = 77.9f, .time = 2, .cooldown = 9});
    ASSERT_TRUE(BattleEnd::Lose());
    Skills().ActiveSkillDestroy();
    EXPECT_FALSE(Skills().destroySkill->Active());
}

TEST_F(Skill, TheFieldAndTheGuardLastTheirTime) {
    EnterRanked(12, {.value = 77.9f, .time = 2, .cooldown = 9});
    Skills().ActiveSkillDestroy();
    // The fraction is cut off, not rounded: 77.9 becomes 77.
    EXPECT_EQ(Skills().dmgReceive, 77);
    EXPECT_TRUE(Skills().destroySkill->Active());
    Wait(2.0f);
    EXPECT_FALSE(Skills().destroySkill->Active());

    EnterRanked(8, {.time = 2, .cooldown = 9});
    Skills().ActiveNoDmg();
    // The laser stays on the craft, so it strikes as soon as the guard ends: no loss after 1.9
    // seconds, a tenth of the HP after 2.2.
    Place(ListTag::TAG_LASER);
    Wait(1.9f);
    EXPECT_EQ(Craft().energy, kHp);
    Wait(0.3f);
    EXPECT_EQ(Craft().energy, kHp * 0.9f);
}

}  // namespace
}  // namespace morvane
