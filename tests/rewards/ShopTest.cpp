/*
 * Buys packs, offers and gift codes through the menus, and checks prices, balances, messages and
 * sounds. A test sets the exact balance it needs, presses buttons by name in the order a player
 * meets them and reads the result from counters, captions or the toast. Repeated purchases are
 * sometimes made by calling the handler directly, because the button may no longer offer them.
 */
#include "online/SocialController.h"
#include "platform/widgets/Image.h"
#include "rewards/PopupRewardEnough.h"
#include "rewards/UIListItem.h"
#include "rewards/VipController.h"
#include "services/FIRhelper.h"
#include "support/RewardsTest.h"

namespace morvane {
namespace {

using ShopTest = RewardsTest;

// A notice that says no sounds like a refusal; any other toast has the plain notice sound, and a dialog
// neither.
void ExpectNoticeSound(const std::vector<std::string>& heard, std::string_view sound) {
    // The named sound must be heard exactly once and the other not at all; an empty name asks for
    // silence from both.
    for (const std::string_view notice : {"toast", "error"})
        EXPECT_EQ(std::ranges::count(heard, notice), notice == sound ? 1 : 0) << notice;
}

TEST_F(ShopTest, EachPackIsRefusedACrystalShortAndSoldAtItsPrice) {
    const struct {
        const char* tab;
        const char* button;
        int price;
        // A plain function pointer, which getters fit as they are; the lambda for a getter of
        // another return type fits because it captures nothing.
        int (*held)();
        int gain;
    } packs[] = {
        {"shopTab0", "buyRocket", 10, Constants::GetRocket, 3},
        {"shopTab0", "buySupport", 10, Constants::GetSupport, 3},
        {"shopTab0", "buyShield", 10, Constants::GetShield, 3},
        {"shopTab0", "buyX2Gold", 35, [] { return static_cast<int>(Constants::GetTimeX2Coin()); }, 43200},
        {"shopTab1", "listEnergy/buyEnergy1", 20, Constants::GetEnergy, 5},
        {"shopTab1", "listEnergy/buyEnergy2", 68, Constants::GetEnergy, 20},
        {"shopTab1", "listEnergy/buyEnergy3", 160, Constants::GetEnergy, 50},
        {"shopTab2", "buy40", 40, Constants::GetCoin, 5000},
        {"shopTab2", "buy70", 70, Constants::GetCoin, 10000},
        {"shopTab2", "buy100", 100, Constants::GetCoin, 15000},
    };
    OpenMenu();
    Press({"itemShop"});
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.button);
        // Energy starts at zero so that even the pack of 50 has room and is not refused as a
        // spill.
        Constants::SetEnergy(0);
        SetBalances(0, pack.price - 1);
        const int before = pack.held();
        Press({pack.tab, pack.button});
        EXPECT_TRUE(Driver::Shows("YOU DON'T HAVE ENOUGH CRYSTALS !"));
        EXPECT_EQ(pack.held(), before);
        // Closes the refusal dialog, which would otherwise cover the button for the second try.
        // The tab stays open, so that try needs no tab press.
        game.Back();

        SetBalances(0, pack.price);
        Press({pack.button});
        EXPECT_EQ(Constants::GetCrystal(), 0);
        EXPECT_EQ(pack.held(), before + pack.gain);
    }
    // The game keeps a second count of rockets, which a purchase has to keep in step with the
    // stock.
    EXPECT_EQ(Constants::totalRocketClick, Constants::GetRocket());
}

TEST_F(ShopTest, EnergyThatWouldSpillIsNotSold) {
    OpenMenu();
    SetBalances(0, 20);
    // The pack holds 5 and the limit is 100: 96 + 5 would spill, so nothing is sold or charged,
    // while 95 + 5 just fits.
    Constants::SetEnergy(96);
    Press({"energyBtn", "listEnergy/buyEnergy1"});
    EXPECT_EQ(Toast(), "FULL ENERGY");
    EXPECT_EQ(Constants::GetCrystal(), 20);

    Constants::SetEnergy(95);
    Press({"listEnergy/buyEnergy1"});
    EXPECT_EQ(Constants::GetEnergy(), 100);
}

TEST_F(ShopTest, TheReductionLastsForOnePurchase) {
    OpenMenu();
    // Nine crystals are enough only at the reduced price, 10 less 10 percent. The caption is back
    // at 10 straight after the sale.
    SetBalances(0, 9);
    Constants::isReduce10Percent = true;
    Press({"itemShop", "buyRocket"});
    EXPECT_EQ(Constants::GetCrystal(), 0);
    EXPECT_EQ(TextOf("buyRocket/caption"), "10");
}

TEST_F(ShopTest, ACraftIsSoldOnce) {
    OpenMenu();
    SetBalances(700000, 0);
    Press({"itemShop", "shopTab4", "buyOffer4"});
    // The 400000 coins left would pay for a second one at 300000, so only the check that the craft
    // is already owned can stop this call.
    UIListItem::instance->BuyOfferClick(4);
    EXPECT_EQ(Constants::GetLockPlane(11), 1);
    EXPECT_EQ(Constants::GetCoin(), 400000);
}

TEST_F(ShopTest, OnlyAVideoWatchedToItsEndPaysAndCounts) {
    OpenMenu();
    SetBalances(0, 0);
    // Two seconds end the video early, so it earns nothing and isn't counted below either.
    WatchAdvert({"crystalBtn", "listCrystal/buyVideo"}, 2.0f);
    EXPECT_EQ(Constants::GetCrystal(), 0);
    WatchAdvert({"listCrystal/buyVideo"});
    EXPECT_EQ(Constants::GetCrystal(), 20);

    // The counters are written to the settings when the game is left, so they can be read from
    // there only after this.
    ComeBackAfter(1);
    EXPECT_EQ(Settings::GetInt("gac4"), 1);
    EXPECT_EQ(Settings::GetInt("accg1"), 1);
}

TEST_F(ShopTest, TheRefillLeadsToTheEnergyPacksAndTheBackKeyLeadsHome) {
    OpenMenu();
    Press({"btnRefill", "openShop"});
    // Half a second lets the panel finish moving before a button on it is expected to take a tap.
    game.Wait(0.5f);
    EXPECT_TRUE(Driver::CanTap("listItem/buyEnergy3"));
    game.Back();
    Press({"goldBtn", "btnCloseGold"});
    game.Back();
    game.Wait(0.5f);
    EXPECT_TRUE(Driver::CanTap("fight"));
}

TEST_F(ShopTest, EachCounterIconOpensItsShortfallPopUpWhichCountsVideoPressesAndLeadsToItsPage) {
    const struct {
        const char* icon;
        const char* title;
        const char* counter;
        const char* page;
        bool refill;
    } shortfalls[] = {
        {"energyBtn/icon", "ENERGY REFILL", "we", "listItem/buyEnergy3", true},
        {"coinBtn/icon", "MORE GOLD", "wg", "listGold/buy40", false},
        {"crystalBtn/icon", "MORE CRYSTALS", "wc", "listCrystal/buyVideo", false},
    };
    OpenMenu();
    for (const auto& shortfall : shortfalls) {
        SCOPED_TRACE(shortfall.title);
        Press({shortfall.icon});
        EXPECT_TRUE(Driver::Shows(shortfall.title));
        // Only the energy pop-up offers a refill button.
        EXPECT_EQ(Driver::IsActive("btnEnegry"), shortfall.refill);
        Press({"btnVideo", "btnVideo"});
        // Each press counts, whether or not a video is played to its end.
        EXPECT_EQ(Settings::GetInt(shortfall.counter), 2);
        Press({"openShop"});
        game.Wait(0.5f);
        EXPECT_TRUE(Driver::CanTap(shortfall.page));
        // How many steps lead home depends on the page, so this goes back until the menu can be
        // tapped, four times at most so that a failure can't hang the test.
        for (int tries = 0; !Driver::CanTap("fight") && tries < 4; ++tries) game.Back();
    }
    // Two presses for each of the three resources: a press counted under a second one as well
    // would raise the sum above 6.
    EXPECT_EQ(Settings::GetInt("we") + Settings::GetInt("wg") + Settings::GetInt("wc"), 6);
}

// The pop-up lies beneath the currency bar, whose buttons still answer while it is open.
TEST_F(ShopTest, TheShortfallPopUpAgreesThroughoutWithTheResourceThatItServes) {
    const struct {
        const char* how;
        std::vector<std::string_view> presses;
        const char* title;
        const char* icon;
        const char* counter;
        const char* page;
    } cases[] = {
        {"another counter's icon pressed",
         {"crystalBtn/icon", "coinBtn/icon"},
         "MORE GOLD",
         "icons/gold_3",
         "wg",
         "listGold/buy40"},
        {"a shop page opened above it and closed",
         {"crystalBtn/icon", "coinBtn", "btnCloseGold"},
         "MORE CRYSTALS",
         "icons/crystal_3",
         "wc",
         "listCrystal/buyVideo"},
    };
    OpenMenu();
    for (const auto& shortfall : cases) {
        SCOPED_TRACE(shortfall.how);
        // Both counters start from zero in each case, so a sum of 1 below shows that the press was
        // counted for one resource only.
        Constants::SetWatchGold(0);
        Constants::SetWatchCrystal(0);
        // In the first case the second icon turns the open pop-up from crystals to gold. In the
        // second, the gold page is opened and closed above it, and the pop-up must still be about
        // crystals.
        for (const std::string_view name : shortfall.presses) game.TapWhenReady(name);
        ASSERT_TRUE(Driver::CanTap("btnVideo"));
        EXPECT_EQ(TextOf("popupRecommend/title"), shortfall.title);
        EXPECT_EQ(PartOf<Image>("popupRecommend/icon").sprite.Name(), std::string_view(shortfall.icon));
        Press({"btnVideo"});
        EXPECT_EQ(Settings::GetInt("wg") + Settings::GetInt("wc"), 1);
        EXPECT_EQ(Settings::GetInt(shortfall.counter), 1);
        Press({"openShop"});
        game.Wait(0.5f);
        EXPECT_TRUE(Driver::CanTap(shortfall.page));
        for (int tries = 0; !Driver::CanTap("fight") && tries < 4; ++tries) game.Back();
    }
}

TEST_F(ShopTest, AGiftCodeLeftUnsentIsGoneWhenThePanelOpensAgain) {
    OpenMenu();
    Press({"btnSetting", "btnGiftCode", "inputgift"});
    game.Type("half");
    game.Back();
    // Opens the panel again through the menu's handler, after Back has closed it with the text
    // still typed in.
    Menu().ongiftcodeclick();
    game.Wait(0.5f);
    EXPECT_EQ(TextOf("inputgift/typed"), "");
}

TEST_F(ShopTest, TheShortfallPopupPaysWhatWasOffered) {
    OpenMenu();
    SetBalances(0, 0);
    // Amount and kind are both set before the pop-up is switched on. The balance is zero, so the
    // 250 shown afterwards is the whole of what was paid.
    SocialController::instance->goldEnough = 250;
    Constants::TypeTabTop = RewardedAdsType::GOLD_ENOUGH;
    SocialController::instance->popupReward->SetActive(true);
    Press({"popupRewardOk"});
    EXPECT_EQ(TextOf("txtCoin"), "250");
    EXPECT_FALSE(Driver::IsActive("popupReward"));
}

TEST_F(ShopTest, AGiftCodePaysOnceInAnyLetterCase) {
    OpenMenu();
    SetBalances(0, 0);
    // After the code come energy, coins and crystals, as the message below shows.
    FIRhelper::Instance->listGiftCode = {{"abc", 5, 100, 2}};
    Press({"btnSetting", "btnGiftCode", "sendGift"});
    EXPECT_EQ(Toast(), "You must enter your gift code");
    Press({"inputgift"});
    game.Type("ABC");
    Press({"sendGift"});
    EXPECT_TRUE(Driver::Shows("You receive 5 energy, 100 coins, 2 crystals"));

    game.Back();
    Menu().ongiftcodeclick();
    Press({"inputgift"});
    // The same code in the other letter case is recognised as used, so the coins stay at 100.
    game.Type("abc");
    Press({"sendGift"});
    EXPECT_EQ(Toast(), "Gift code Fail");
    EXPECT_EQ(Constants::GetCoin(), 100);
}

TEST_F(ShopTest, AnOfferRefusedForWantOfGoldCrystalsOrRoomSoundsLikeARefusalAndASaleDoesNot) {
    OpenMenu();
    // The last number is the price: 100 gold in the first row, and in the second 5000 crystals,
    // more than the 1000 at hand.
    for (MarketItem& offer : LoadJson::instance->marketData.listRow1)
        offer = {offer.id, "Shield Item", 5, 0, 100};
    for (MarketItem& offer : LoadJson::instance->marketData.listRow2) offer = {offer.id, "Cards", 4, 9, 5000};
    SetBalances(100, 1000);
    Constants::SetEnergy(Constants::MAX_ENERGY_REGEN);
    // The order matters: the first offer takes all 100 gold, and that is why the second is
    // refused. Energy is full from the start, so both ways of buying it are refused too.
    const struct {
        std::vector<std::string_view> presses;
        std::string_view said, sound;
    } offers[] = {
        {{"btnMarket", "buy0"}, "Buy successful!", "toast"},
        {{"btnMarket", "buy1"}, "Not enough gold to buy this item!", "error"},
        {{"btnMarket", "buy3"}, "Not enough crystals to buy this item!", "error"},
        {{"btnRefill", "btnEnegry"}, "FULL ENERGY", "error"},
        {{"energyBtn", "listEnergy/buyEnergy1"}, "FULL ENERGY", "error"},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.said);
        // Throws away what was heard so far, so that only the sounds of this offer are counted.
        game.TakeSounds();
        for (const std::string_view name : offer.presses) game.TapWhenReady(name);
        EXPECT_EQ(Toast(), offer.said);
        ExpectNoticeSound(game.TakeSounds(), offer.sound);
        OpenMenu();
    }
}

TEST_F(ShopTest, AGiftCodeLeftOutOrRefusedSoundsLikeARefusal) {
    OpenMenu();
    FIRhelper::Instance->listGiftCode = {{"abc", 5, 100, 2}};
    const struct {
        std::string_view typed, said, sound;
    } codes[] = {
        {"", "You must enter your gift code", "error"},
        {"xyz", "Gift code Fail", "error"},
        {"abc", "You receive 5 energy, 100 coins, 2 crystals", ""},
    };
    for (const auto& code : codes) {
        SCOPED_TRACE(code.said);
        Menu().ongiftcodeclick();
        // An empty entry means that the field is left untouched, not that nothing is typed into
        // it.
        if (!code.typed.empty()) {
            Press({"inputgift"});
            game.Type(code.typed);
        }
        game.TakeSounds();
        Press({"sendGift"});
        game.Wait(1.0f);
        EXPECT_TRUE(Driver::Shows(code.said));
        ExpectNoticeSound(game.TakeSounds(), code.sound);
        game.Back();
    }
}

TEST_F(ShopTest, VipRunsSevenDaysFromItsDateAndAnUnreadableDateIsToday) {
    // It is just after noon on 4 January 2027.
    const std::pair<const char*, const char*> cases[] = {{"2027/01/02", "4d : 11h"},
                                                         {"2027/02/31", "6d : 11h"},
                                                         {"soon", "6d : 11h"},
                                                         {"2026/12/27", nullptr}};
    for (const auto& [date, shown] : cases) {
        SCOPED_TRACE(date);
        // The date is stored while the game is away, so it is read afresh on the return. It is
        // captured under its own name because it comes from a structured binding.
        ComeBackAfter(1, [date = date] {
            Constants::SetVip(1);
            Settings::SetString("vipTimes", date);
        });
        EXPECT_EQ(Constants::GetVip(), shown ? 1 : 0);
        VipController::instance->SetTextTime();
        // The null has to be tested first: starts_with can't be given one, and an expired entry
        // has no time to compare.
        EXPECT_TRUE(!shown || Menu().timeCountVip->GetText().starts_with(shown));
    }
}

}  // namespace
}  // namespace morvane
