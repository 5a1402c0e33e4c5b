/*
 * Spends gold, crystals and cards on the hangar's screens to unlock, rank up and upgrade crafts
 * and boosters. Each test first sets the balances to the exact prices, so a wrong price or the
 * wrong currency leaves a remainder or stops a purchase.
 */
#include "core/tables/LoadJsonUpgradeItem.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

using HangarJourney = MenuTest;

TEST_F(HangarJourney, UnlocksACraftInEachOfTheThreeWays) {
    OpenMenu(3);
    SetBalances(static_cast<int>(Table(3).cost), static_cast<int>(Table(4).cost_gems));
    // Table counts crafts from 1 and the card and lock calls count from 0, so Table(5) goes with
    // index 4. Two cards beyond the price must be left at the end.
    Constants::SetCardCollectPlane(4, Table(5).rank[0].cardRequire + 2);

    game.Tap("btnUnlockGold");
    game.TapWhenReady("yesBuy");
    game.Tap("nextButton");
    game.TapWhenReady("unlockgems_f");
    game.Tap("nextButton");
    game.TapWhenReady("buyPlane");

    EXPECT_FALSE(Driver::IsActive("lockPlane"));
    EXPECT_EQ(TextOf("txtCoin"), "0");
    EXPECT_EQ(TextOf("txtCrystal"), "0");
    game.Relaunch();
    // A value of 1 means unlocked. The relaunch before it makes this a check of what was saved.
    for (const int index : {2, 3, 4}) EXPECT_EQ(Constants::GetLockPlane(index), 1) << index;
    EXPECT_EQ(Constants::GetCardCollectPlane(4), 2);
}

TEST_F(HangarJourney, UnlocksRanksAndUpgradesACraftAndTakesItToTheMap) {
    OpenMenu(6);
    const PlaneInfo& craft = Table(6);
    // Three cards beyond the sum of all the ranks' prices, which the last rank then shows as
    // "3/Max".
    int cards = 3;
    for (const UpgradeRank& rank : craft.rank) cards += rank.cardRequire;
    Constants::SetCardCollectPlane(5, cards);
    // Entry 0 of the upgrades belongs to level 1, so entry 1 is the gold price of level 2 and
    // entry 2 the crystal price of level 3.
    SetBalances(craft.upgrade[1].gold, craft.upgrade[2].crystal);

    game.Tap("btnRank");
    for (const char* tier : {"[LOCKED]", "[Rank D] --> [Rank C]", "[Rank C] --> [Rank B]",
                             "[Rank B] --> [Rank A]", "[Rank A] --> [Rank S]"}) {
        EXPECT_EQ(TextOf("txtUpgradeTier"), tier);
        game.TapWhenReady("btnUpgradeRank");
    }
    EXPECT_TRUE(Driver::Shows("3/Max"));
    EXPECT_FALSE(Driver::IsActive("btnUpgradeRank"));
    game.Back();
    EXPECT_TRUE(Driver::IsActive("btnRank/rank4"));

    game.Tap("upgrade");
    game.TapWhenReady("upgradeGold");
    game.Wait(3.0f);
    game.Tap("upgradeCrystal");
    game.Back();
    EXPECT_TRUE(Driver::Shows(craft.name + " Lv.3"));
    EXPECT_EQ(Constants::GetCoin() + Constants::GetCrystal(), 0);

    game.Tap("fight");
    game.Until("SelectLevel");
    // Going on to the map must carry over the figures of level 3, the level just bought, and not
    // those the craft had before.
    EXPECT_EQ(Constants::attackPlane, craft.upgrade[2].attack);
    EXPECT_EQ(Constants::speedAttPlane, craft.upgrade[2].speed);
}

TEST_F(HangarJourney, RaisesEachBoosterInItsOwnCurrency) {
    OpenMenu();
    const LoadJsonUpgradeItem& tables = *LoadJsonUpgradeItem::instance;
    // The first balance is gold, which pays for the support; the second is crystals, which have to
    // cover the missile and the shield together.
    SetBalances(tables.upgradeSupport.AtLevel(2).cost,
                tables.upgradeMissile.AtLevel(2).cost + tables.upgradeShield.AtLevel(2).cost);
    game.Tap("btnInfo");
    for (const auto& [button, name] : {std::pair{"iconUpgradeMissile", "MISSILE"},
                                       {"iconUpgradeSupport", "GALACTIC CREW"},
                                       {"iconUpgradeShield", "SHIELD"}}) {
        game.TapWhenReady(button);
        game.TapWhenReady("btnUpgradeItem");
        game.Wait(1.8f);
        EXPECT_EQ(Toast(), fmt::format("UPGRADE {} - LEVEL 2 SUCCESSFUL !", name));
        game.Tap("panelUpgradeItemClose");
    }
    EXPECT_THAT(Driver::Texts(), ::testing::Contains("Level 2").Times(3));
    EXPECT_EQ(Constants::GetCoin() + Constants::GetCrystal(), 0);
    // Three boosters at level 2 each make 6.
    EXPECT_EQ(Constants::levelMissile + Constants::levelSupport + Constants::levelShield, 6);
}

}  // namespace
}  // namespace morvane
