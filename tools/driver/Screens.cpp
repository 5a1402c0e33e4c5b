/*
 * Drives the game to a long list of views and calls `look` once each has settled. Plain menu views
 * are data: each route is a string of steps that Follow carries out from a prepared menu. Views
 * that depend on how a battle goes have functions of their own, which set balances or health to
 * force the next panel and fly with FlyUntil. A fresh Driver starts each route, theme, boss and
 * special tour, but within one tour the steps build on each other and their order matters.
 */
#include "driver/Screens.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "driver/Hints.h"
#include "driver/Match.h"
#include "driver/Pilot.h"
#include "driver/Sortie.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PlainText.h"
#include "rewards/missions/DailyMission.h"
#include "ui/Modal.h"

namespace morvane {
namespace {

using Look = std::function<void(std::string_view)>;

constexpr float kSettling = 1.5f;
// In seconds, for each call of FlyUntil rather than for a whole tour; the tutorial is held to the
// same figure.
constexpr float kLongestBattle = 400.0f;

// A way from the menu. Its steps are buttons to tap, seconds to wait, the "back" key, scenes to "load:",
// and panels to "show:" that only a service, a date or chance would open (they lack its figures).
struct Route {
    std::string_view name;
    std::string_view steps;
};

constexpr auto kRoutes = std::to_array<Route>({
    {"menu", ""},
    {"menu-locked-craft", "nextButton 1 nextButton"},
    {"menu-unlock", "nextButton 1 nextButton 1 buyPlane"},
    {"menu-unlock-for-gold", "nextButton 1 nextButton 1 btnUnlockGold"},
    {"menu-quit", "back"},
    {"craft-details", "btnDetail"},
    {"upgrade", "upgrade"},
    {"upgrade-done", "upgrade upgradeGold"},
    {"rank", "btnRank"},
    {"pilot", "btnInfo"},
    {"booster", "btnInfo iconUpgradeMissile"},
    {"settings", "btnSetting"},
    {"cloud-save", "btnSetting cloudSave"},
    {"gift-code", "btnSetting btnGiftCode"},
    {"refill", "btnRefill"},
    {"online-gift", "btnGift"},
    {"login-bonus", "btnDailyShow"},
    {"wheel", "spinWheel"},
    {"wheel-prize", "spinWheel btnSpinCenter 9"},
    {"wheel-no-spins", "spinWheel btnSpinCenter 14 btnSpinCenter"},
    {"shop-items", "itemShop"},
    {"shop-gold", "coinBtn"},
    {"shop-crystals", "crystalBtn"},
    {"shop-energy", "energyBtn"},
    {"shop-combo", "itemShop shopTab4"},
    {"shop-window", "btnRefill openShop ClosePopup1"},
    {"chests", "btnBox"},
    {"chest-reward", "btnBox btnGetRare 1"},
    {"market", "btnMarket"},
    {"missions", "btnDailyMission"},
    {"achievements", "achivementButton"},
    {"service-record", "show:tableAchievements"},
    {"skip-the-wait", "upgrade show:panelSkipTime"},
    {"booster-banner", "show:upgradeBanner"},
    {"more-games", "show:moreGames"},
    {"free-unlock", "show:popupUnlockPlane"},
    {"sign-in", "show:diachoose"},
    {"map", "fight"},
    {"map-level", "fight level12"},
    {"map-no-energy", "fight 2 show:popupNotEnough"},
    {"lobby", "btnOnline"},
    {"lobby-gold", "btnOnline btnGold"},
    {"lobby-ranking", "btnOnline top0"},
    {"wait-room", "btnOnline room2 btnPlay 3"},
    {"leaderboard", "btnLeaderbroad 3"},
    {"leaderboard-avatars", "btnLeaderbroad btnAvatar"},
    {"leaderboard-flags", "btnLeaderbroad btnFlag"},
    {"leaderboard-reward", "btnLeaderbroad 3 show:mGO_Gift"},
    {"leaderboard-debug", "load:LeaderboardDebug"},
    {"title", "load:Title"},
    {"title-quit", "load:Title 2 back"},
});

struct Showing {
    std::string_view name;
    Sortie sortie;
};

constexpr auto kThemes = std::to_array<Showing>({
    {"meadow", {.level = 5, .craft = 1, .craftLevel = 4}},
    {"volcano", {.level = 12, .craft = 2, .craftLevel = 5}},
    {"jungle", {.level = 20, .craft = 3, .craftLevel = 6}},
    {"dark-sky", {.level = 27, .craft = 4, .craftLevel = 6}},
    {"machine", {.level = 35, .craft = 6, .craftLevel = 7}},
    {"desert", {.level = 42, .craft = 8, .craftLevel = 7}},
    {"blue-planet", {.level = 50, .craft = 10, .craftLevel = 8}},
    {"sea", {.level = 57, .craft = 11, .craftLevel = 8}},
});

// The names end up in "boss-1" and so on, and "1" also decides which boss has its warning looked
// at.
constexpr auto kBosses = std::to_array<Showing>({
    {"1", {.level = 8, .craft = 1, .craftLevel = 6}},
    {"2", {.level = 23, .craft = 5, .craftLevel = 5}},
    {"3", {.level = 38, .craft = 7, .craftLevel = 8}},
    {"4", {.level = 53, .craft = 12, .craftLevel = 6}},
});

// A player some way into the campaign, at the menu with nothing open.
void OpenMenu(Driver& game) {
    // The progress is written while the splash screen is up, before the game goes on to the menu.
    game.Until("SplashScreen");
    constexpr int kCompleted = 11;
    Constants::SetLevelCompleted(kCompleted);
    // This gives 3, 3, 2, 2 stars and repeats, since index % 4 / 2 is 0 for the first two of each
    // four and 1 for the others.
    for (int index = 0; index < kCompleted; ++index) Constants::SetLevelStar(index, 3 - index % 4 / 2);
    Constants::SetLevelPlane(0, 5);
    Constants::SetCoin(12450);
    Constants::SetCrystal(120);
    Constants::SetTotalHighScore(48200);
    game.Until("Menu");
    game.Wait(3);
    // Asks for an open panel before each press, because "back" with nothing open is how the
    // "menu-quit" route gets its panel. Five tries keep a panel that won't close from holding the
    // tour for ever.
    for (int tries = 0; Modal::Topmost() && tries < 5; ++tries) game.Back();
}

void Follow(Driver& game, std::string_view steps) {
    constexpr std::string_view kLoad = "load:";
    constexpr std::string_view kShow = "show:";
    for (const std::string_view step : SplitFilled(steps, ' ')) {
        // A number is tried first, so a button whose name reads as a number can't be tapped from a
        // route.
        if (const auto seconds = ParseNumber<float>(step)) {
            game.Wait(*seconds);
        } else if (step.starts_with(kLoad)) {
            // Follow doesn't wait for the scene to arrive, so routes that go on from here put
            // seconds after it, as in "load:Title 2 back".
            Scenes::Load(step.substr(kLoad.size()));
        } else if (step.starts_with(kShow)) {
            Driver::Object(step.substr(kShow.size())).SetActive(true);
        } else if (step == "back") {
            game.Back();
        } else {
            game.TapWhenReady(step);
        }
    }
    game.Wait(kSettling);
}

// The tour must get there whatever the balance is, so its craft doesn't stay hurt.
void FlyUntil(Driver& game, const std::function<bool()>& there) {
    Pilot pilot(Skill::Expert());
    // Leaves the item stocks as the tour set them.
    pilot.usesItems = false;
    // The condition is checked before each step, so nothing is flown if it already holds. The
    // clock is the unscaled one, so that the limit still counts while the game's own time stands
    // still.
    for (const double end = Time::UnscaledNow() + kLongestBattle; !there(); pilot.Step(game)) {
        if (Time::UnscaledNow() > end) throw StepFailure("the battle never got there");
        MyPlaneController& craft = Craft();
        // With a total of 200, the craft is healed as soon as it has less than 140. This happens
        // before each step, so a tour that wants the craft to die must stop flying first.
        if (craft.energy < craft.totalEnergy * 0.7f) craft.Heal(craft.totalEnergy);
    }
    pilot.LetGo(game);
}

void FlyFor(Driver& game, float seconds) {
    // The end is fixed when the lambda is made, not each time it is asked.
    FlyUntil(game, [end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= end; });
}

void TourLoadingScreens(const DriverOptions& options, const Look& look) {
    Driver game(options);
    // The logo and the splash screen pass without a tap, so they are looked at soon after they
    // appear and not after the usual settling.
    game.Wait(0.2f);
    look("logo");
    game.Until("SplashScreen");
    look("splash");
    OpenMenu(game);
    game.Tap("trialplay");
    game.Until("Loading");
    game.Wait(0.3f);
    look("loading");
}

void TourHints(DriverOptions options, const Look& look) {
    options.firstRunHints = true;
    Driver game(options);
    Pilot pilot(Skill::Casual());
    // The tutorial is over once its level counts as completed. The hints are numbered in the order
    // in which they come up.
    for (int hint = 1; Constants::GetLevelCompleted() == 0;) {
        if (Time::UnscaledNow() > kLongestBattle) throw StepFailure("the tutorial doesn't end");
        // Must be asked before the pilot steps, since the pilot answers a hint by itself and it
        // would be gone before anyone looked.
        if (HintWaits()) {
            game.Wait(1);
            look(fmt::format("tutorial-{}", hint++));
            // The finger has to be up before the hint is answered, as in Pilot::Step.
            pilot.LetGo(game);
            AnswerHint(game);
            game.Wait(0.5f);
        } else {
            pilot.Step(game);
        }
    }
}

void TourBattlePanels(const DriverOptions& options, const Look& look) {
    Driver game(options);
    const auto lookAt = [&](std::string_view panel, std::string_view name, float settling = kSettling) {
        // Waits for the panel to become active before the settling time starts, so a slow battle
        // doesn't use that time up.
        game.WaitUntil([panel] { return Driver::IsActive(panel); }, panel);
        game.Wait(settling);
        look(name);
    };
    OpenMenu(game);
    Sortie{.level = 3}.Enter(game);
    game.Wait(3.5f);
    look("battle-ready");
    FlyFor(game, 10);
    game.Back();
    lookAt("pausePanel", "battle-pause");
    game.Tap("quit");
    lookAt("quitPanel", "battle-quit");
    Follow(game, "quitPanel/no");
    // With no rockets left, the tap brings up the popup for missing items.
    Constants::totalRocketClick = 0;
    game.Tap("rocket");
    lookAt("popupEnoughItem", "battle-no-missiles");
    game.Back();
    // Goes on with the same battle to its end. The banner shows before the result panel, so it is
    // looked at first, two seconds after the win.
    FlyUntil(game, [] { return Constants::won; });
    game.Wait(2);
    look("battle-won-banner");
    lookAt("winResult", "battle-won", 6);
    Follow(game, "show:popupRateGame");
    look("battle-rating");

    Sortie{.level = 4}.Enter(game);
    FlyFor(game, 15);
    // Set only after FlyFor has returned, as its healing would undo it. The wait that follows
    // flies no more, so the craft stays dead and the offer to revive comes up.
    MyPlaneController::instance->energy = 0;
    lookAt("saveMePanel", "battle-revive");
    // Without crystals, the button that would revive the craft leads to the next panel instead.
    Constants::SetCrystal(0);
    game.Tap("saveMePanel/save");
    lookAt("popupNotEnoughCrystal", "battle-no-crystals");
    game.Tap("okNotEnoughCrystal");
    game.Tap("btnWatchAd");
    lookAt("placard", "advert");
    game.Back();
    lookAt("loseResult", "battle-lost", 3);
    // Must come before the retry, which then finds no energy for another battle.
    Constants::SetEnergy(0);
    game.Tap("loseResult/btnRetry");
    lookAt("popupNotEnough", "battle-no-energy");
    Follow(game, "okPopupNotEnough");
    look("supplies");
}

// No button leads to this panel.
void TourOrders(const DriverOptions& options, const Look& look) {
    Driver game(options);
    OpenMenu(game);
    // Calls the mission object directly, in place of a tap.
    Driver::Object("tableMissions").Get<DailyMission>().ShowMissionToPanel();
    game.Wait(kSettling);
    look("orders");
}

// The offer comes after its level, to a player who has most of its price.
void TourOffer(const DriverOptions& options, const Look& look) {
    Driver game(options);
    OpenMenu(game);
    Constants::SetCoin(160000);
    Sortie{.level = 42, .craft = 10, .craftLevel = 8}.Enter(game);
    FlyUntil(game, [] { return Constants::won; });
    // Waits until the button takes taps, not merely until it shows.
    game.WaitUntil([] { return Driver::CanTap("buyPack"); }, "the offer");
    game.Wait(kSettling);
    look("offer");
    // Opens the offer a second time, now from the menu, and tries to buy it with a purse that
    // falls short.
    Follow(game, "load:Menu 3 btnLevelOffer buyPack");
    look("offer-no-gold");
}

void TourMatch(const DriverOptions& options, const Look& look) {
    Driver game(options);
    Pilot pilot(Skill::Casual());
    OpenMenu(game);
    Follow(game, "btnOnline room1 btnPlay");
    game.Until("GamePlay", 60);
    // FlyFor brings its own expert pilot and healing, which keep the craft alive until the look.
    // It lifts its finger before the casual pilot takes over for the rest of the match.
    FlyFor(game, 25);
    look("match");
    PlayMatch(game, pilot);
    game.Wait(3);
    look("match-result");
}

}  // namespace

void TourScreens(DriverOptions options, const Look& look) {
    options.dataFolder.clear();
    // Only TourHints turns the hints on again, in its own copy of the options.
    options.firstRunHints = false;

    TourLoadingScreens(options, look);
    TourHints(options, look);
    for (const Route& route : kRoutes) {
        Driver game(options);
        OpenMenu(game);
        Follow(game, route.steps);
        look(route.name);
    }
    TourOrders(options, look);
    TourBattlePanels(options, look);
    TourOffer(options, look);
    TourMatch(options, look);
    for (const auto& [name, sortie] : kThemes) {
        Driver game(options);
        sortie.Enter(game);
        FlyFor(game, 32);
        look(fmt::format("theme-{}", name));
    }
    for (const auto& [name, sortie] : kBosses) {
        Driver game(options);
        sortie.Enter(game);
        // Each of these flights has its own time limit. The warning is looked at 1.5 seconds after
        // a boss is counted, and the boss itself 5 seconds after isFire is set.
        FlyUntil(game, [] { return Constants::countBoss > 0; });
        FlyFor(game, 1.5f);
        if (name == "1") look("boss-warning");
        FlyUntil(game, [] { return Constants::isFire; });
        FlyFor(game, 5);
        look(fmt::format("boss-{}", name));
    }
}

}  // namespace morvane
