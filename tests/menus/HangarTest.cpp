/*
 * Plays through the hangar's upgrades of craft and boosters, its stat bars and a list that settles
 * on a row. The tests put levels and balances in storage, act by taps, and compare what was stored
 * with what is shown. Craft are numbered from 1 in OpenMenu and Table, but their stored levels and
 * locks from 0, so craft 11 is slot 10; mixing the two would touch another craft.
 */
#include "core/tables/LoadJsonUpgradeItem.h"
#include "menus/hangar/IndexPlane.h"
#include "menus/hangar/IndexPlaneUpdate.h"
#include "menus/hub/AutoPickRow.h"
#include "platform/animation/Rig.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"
#include "support/MenuTest.h"
#include "ui/skin/Skin.h"

namespace morvane {
namespace {

using HangarTest = MenuTest;

constexpr int kPlenty = 1'000'000;

std::string_view AnimationOf(std::string_view rig) {
    return Driver::Object(rig).Get<Rig>().Animation();
}

TEST_F(HangarTest, AnUpgradeThatCannotBePaidOffersTheShopAndADoubleTapBuysOne) {
    OpenMenu(2);
    // Row 1 holds the price of level 2, so the gold is one short of it while the crystals are
    // ample.
    SetBalances(Table(2).upgrade[1].gold - 1, kPlenty);
    game.Tap("upgrade");
    game.TapWhenReady("upgradeGold");
    EXPECT_TRUE(Driver::Shows("You not enough gold to upgrade item!"));
    game.TapWhenReady("mBtnNo");
    game.Wait(3.0f);

    // Both taps go to a point, not to a named button, so the second lands on whatever is there 2.5
    // seconds later. One level gained and one price paid show that it bought nothing.
    const Vec2 button = Driver::Object("upgradeCrystal").Position();
    game.TapAt(button);
    game.Wait(2.5f);
    game.TapAt(button);
    EXPECT_EQ(Constants::GetLevelPlane(1), 2);
    EXPECT_EQ(Constants::GetCrystal(), kPlenty - Table(2).upgrade[1].crystal);
}

TEST_F(HangarTest, AFourStageCraftGrowsEverySecondLevelUpToItsMaximum) {
    Constants::SetLockPlane(10, 1);
    Constants::SetLevelPlane(10, 4);
    OpenMenu(11);
    SetBalances(kPlenty, 0);
    game.Tap("upgrade");
    EXPECT_EQ(AnimationOf("LastUpgradeCanvas/craft11"), "2-2");
    // From level 4, the four upgrades play 2-3 at level 5, flash3 at 6, 3-4 at 7 and flash4 at 8.
    // The short wait catches each animation near its start, and the long one lets the screen take
    // the next press.
    for (const char* animation : {"2-3", "flash3", "3-4", "flash4"}) {
        game.TapWhenReady("upgradeGold");
        game.Wait(0.1f);
        EXPECT_EQ(AnimationOf("LastUpgradeCanvas/craft11"), animation);
        game.Wait(3.0f);
    }
    EXPECT_TRUE(Driver::Shows("MAXIMUM LEVEL 8") && Driver::Shows("LIMITED"));
    // From there the screen points to the boosters, on reaching the maximum and on each press after it.
    game.Tap("bannerNo");
    const int gold = Constants::GetCoin();
    game.Tap("upgradeGold");
    EXPECT_EQ(Constants::GetCoin(), gold);
    EXPECT_EQ(Settings::GetInt("lpl10"), 8);
    game.TapWhenReady("bannerYes");
    EXPECT_TRUE(Driver::IsActive("panelInfo"));
}

TEST_F(HangarTest, ABarNeverShrinksAsItsStatRisesAndTheNextLevelsGainShows) {
    constexpr int kNightmare = 5;  // HP 460, and 500 at its next level.
    Constants::SetLockPlane(kNightmare - 1, 1);
    OpenMenu(kNightmare);
    SetBalances(kPlenty, 0);
    game.Tap("upgrade");
    const IndexPlaneUpdate& screen = *IndexPlaneUpdate::instance;
    // A reference to the live image, whereas before is a copy of its fill, so the comparison after
    // the upgrade sees the bar grow.
    const Image& hp = *screen.indexCurrent[2];
    const float before = hp.fill;
    EXPECT_GE(screen.indexAdd[2]->fill, before + StatBarStyles::kLeastGain);
    game.TapWhenReady("upgradeGold");
    game.Wait(1.0f);
    EXPECT_GT(hp.fill, before);
    EXPECT_EQ(hp.color, screen.styles[2].colorLevel2.colorImg);

    // And so for every level of every craft, on this screen and on the menu's panel.
    for (const auto* styles : {&screen.styles, &std::as_const(IndexPlane::instance->styles)}) {
        // Once a stat's values from all craft are sorted, comparing neighbours is enough: if no
        // pair falls, the fill falls nowhere among them. Equal values are allowed.
        for (std::size_t stat = 0; stat < kStatCount; ++stat) {
            std::vector<int> values;
            for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
                for (const Upgrade& row : Table(craft).upgrade) values.push_back(StatsOf(row)[stat]);
            }
            std::ranges::sort(values);
            const StatBarStyles& style = (*styles)[stat];
            for (std::size_t i = 1; i < values.size(); ++i) {
                EXPECT_LE(style.Fill(values[i - 1]), style.Fill(values[i])) << stat << ": " << values[i];
            }
            // Even the highest value must leave room in a full bar of 1 for the least gain drawn
            // beyond it.
            EXPECT_LE(style.Fill(values.back()) + StatBarStyles::kLeastGain, 1.0f) << stat;
        }
    }
}

TEST_F(HangarTest, AnInheritedTimedUpgradeEndsByTheCrystalSkip) {
    // As an earlier version left it: the craft's number, and its name.
    Constants::SetLevelPlane(1, 3);
    // Takes craft number 2, though its level is in slot 1, because 0 means that no craft is being
    // upgraded, as the last check reads it.
    Constants::SetPlaneUpgrading(2);
    Constants::SetNamePlaneUpgrade("Red Horn");
    OpenMenu(2);
    // With gold in plenty, the refusal below cannot be about the price. The skip uses up all five
    // crystals.
    SetBalances(kPlenty, 5);
    game.Tap("upgrade");
    game.TapWhenReady("upgradeGold");
    EXPECT_EQ(Toast(), "Please wait while spaceship upgrade");
    game.Tap("btnSkipUpgrade");
    game.TapWhenReady("btnCrystalSkip");
    EXPECT_EQ(Constants::GetLevelPlane(1), 4);
    EXPECT_EQ(Constants::GetCrystal(), 0);
    EXPECT_EQ(Constants::GetPlaneUpgrading(), 0);
}

TEST_F(HangarTest, TheBattlesTipOpensTheMenuOnTheUpgradeScreen) {
    OpenMenu(2);
    // Set with the menu already open, so the scene is loaded again to start with it.
    Constants::isShowUpgrade = true;
    Scenes::Load("Menu");
    game.Wait(2.0f);
    EXPECT_TRUE(Driver::Shows("UPGRADE LEVEL 2?"));
    game.Tap("LastUpgradeCanvasBack");
    game.Frame();
    EXPECT_TRUE(Driver::Shows("Red Horn Lv.1"));
    EXPECT_EQ(Driver::Object("page2").Position().x, 0);
}

TEST_F(HangarTest, QuittingDuringABoostersAnimationLosesNothing) {
    OpenMenu();
    // Exactly the price of level 2, so the relaunch must find the money gone and the level gained,
    // never one without the other.
    SetBalances(0, LoadJsonUpgradeItem::instance->upgradeMissile.AtLevel(2).cost);
    game.Tap("btnInfo");
    game.TapWhenReady("iconUpgradeMissile");
    game.TapWhenReady("btnUpgradeItem");
    game.Tap("btnUpgradeItem");
    // Back comes straight after the taps and must not close the panel, whose button can still be
    // tapped. The relaunch follows with no wait for the animation.
    game.Back();
    EXPECT_TRUE(Driver::CanTap("btnUpgradeItem"));
    game.Relaunch();
    EXPECT_EQ(Constants::GetCrystal(), 0);
    EXPECT_EQ(Constants::GetLevelMissile(), 2);
}

TEST_F(HangarTest, ABoosterAtItsMaximumTakesNoMoreMoneyAndItsDialogCloses) {
    OpenMenu();
    const auto& shield = LoadJsonUpgradeItem::instance->upgradeShield;
    Constants::SetLevelShield(shield.MaxLevel() - 1);
    SetBalances(0, kPlenty);
    game.Tap("btnInfo");
    game.TapWhenReady("iconUpgradeShield");
    game.TapWhenReady("btnUpgradeItem");
    // The second tap finds the dialog still open at the maximum and must cost nothing: only the
    // last level's price is missing from the balance. The dialog then closes with no tap on a
    // closing button.
    game.Wait(1.9f);
    game.Tap("btnUpgradeItem");
    game.Wait(0.8f);
    EXPECT_EQ(Constants::GetCrystal(), kPlenty - shield.upgrade.back().cost);
    EXPECT_FALSE(Driver::IsActive("panelUpgradeItem") || Driver::IsActive("iconUpgradeShield"));
    EXPECT_TRUE(Driver::Shows("MAX"));
}

TEST_F(HangarTest, AReleasedListSettlesWithARowAtItsTop) {
    OpenMenu();
    ScrollView& list = skin::ScrollList(Driver::Object("dialogs"), "list", {}, {300, 200}, 10);
    // Without inertia the list does not glide on after the release, so the settling is left to
    // AutoPickRow.
    list.inertia = false;
    list.Object().Add<AutoPickRow>();
    for (int row = 0; row < 8; ++row) skin::ListRow(*list.content, "row", 90);
    game.Frame();
    // A row and its gap take 90 + 10 = 100, so the list rests at multiples of 100. The drag by 150
    // settles at 200; the next brings it to 200 - 60 = 140, which settles at 100. Eight rows make
    // 790 against a view of 200, so the list's end forces neither.
    for (const auto& [drag, rest] : {std::pair{150.0f, 200.0f}, {-60.0f, 100.0f}}) {
        game.Drag({0, -drag / 2}, {0, drag / 2}, 0.5f);
        game.Wait(3.0f);
        EXPECT_NEAR(list.content->LocalPosition().y, rest, 0.5f);
    }
}

}  // namespace
}  // namespace morvane
