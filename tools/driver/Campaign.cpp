/*
 * Flies one level a call by pressing the game's real buttons: PlayNext rests if energy is short,
 * shops in the hangar, takes off, hands the battle to Fight and returns to the menu. Each step
 * starts on the screen where the one before it ended, so their order matters. Progress is read
 * back from Constants and CurrentCraft, and Press closes the pop-ups that get in the way.
 */
#include "driver/Campaign.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/tables/LoadTable.h"
#include "core/tables/Quest.h"
#include "driver/Driver.h"
#include "driver/Shopping.h"
#include "menus/CurrentCraft.h"

namespace morvane {
namespace {

constexpr float kPatience = 4.0f;  // seconds before a covered button is taken to be behind a pop-up
constexpr int kMostTries = 20;
constexpr int kMostPopUps = 6;
constexpr float kUpgradeLockout = 3.1f;
constexpr float kPageTurn = 0.7f;
constexpr float kStarsLit = 2.5f;  // a win is stored only once its stars have lit
constexpr double kRefillSeconds = Constants::MAX_ENERGY_REGEN * Constants::ENERGY_REGEN_INTERVAL;

}  // namespace

// The report's JSON loses its opening brace, so that its fields follow the battle's in one flat
// object and its closing brace ends both.
std::string Campaign::Battle::ToJson() const {
    return fmt::format(R"({{"level":{},"try":{},"craft":{},"craft_level":{},"rank":{},"rested":{},)"
                       R"("boss_seconds":{:.1f},"full_hp":{},{})",
                       level, attempt, craft, craftLevel, rank, rested, report.bossSeconds, fullHp,
                       report.ToJson().substr(1));
}

Campaign::Battle Campaign::PlayNext() {
    driver_.Until("Menu");
    const int level = Constants::GetLevelCompleted() + 1;
    // The exchange gives back the level played before: after two losses at level 7 the next try is
    // its third, while another level starts again at 1.
    attempt_ = level == std::exchange(lastLevel_, level) ? attempt_ + 1 : 1;

    const bool rested = RestIfTired(level);
    if (level != Constants::kTutorialLevel) VisitHangar();
    TakeOff(level);
    // Braces evaluate in order, so the craft's state is read before the battle in the last field
    // is fought.
    Battle battle{level,
                  attempt_,
                  Constants::currentPlane,
                  CurrentCraft::Level(),
                  CurrentCraft::Rank(),
                  Constants::energyPlane,
                  rested,
                  Fight(driver_, pilot_, kBattleTimeout)};
    if (battle.report.result == "timeout") throw StepFailure(fmt::format("level {} never ended", level));
    // The tutorial has no result screen.
    if (level != Constants::kTutorialLevel) LeaveResult(battle.report.result == "won");
    driver_.Until("Menu");
    return battle;
}

void Campaign::PlayToTheEnd(const std::function<void(const Battle&)>& afterEach) {
    while (Constants::GetLevelCompleted() < Constants::kLevelCount) {
        afterEach(PlayNext());
        if (attempt_ == kMostTries) throw StepFailure(fmt::format("stuck at level {}", lastLevel_));
    }
}

bool Campaign::RestIfTired(int level) {
    QuestList quests;
    LoadTable(fmt::format("Json/Quest/QuestLevel{}", level), quests);
    if (Constants::GetEnergy() >= quests.energy) return false;
    // Moves the clock on instead of running frames through the wait.
    driver_.Relaunch(kRefillSeconds);
    driver_.Until("Menu");
    return true;
}

void Campaign::VisitHangar() {
    const Shopping plan = Shopping::Plan();
    // The level and rank read below are the current craft's, so the planned one has to be in view
    // first.
    TurnTo(plan.craft);
    switch (plan.unlock) {
        case Shopping::Pay::Nothing: break;
        case Shopping::Pay::Cards: Press("buyPlane"); break;
        case Shopping::Pay::Crystals: Press("unlockgems_f"); break;
        case Shopping::Pay::Gold:
            Press("btnUnlockGold");
            Press("yesBuy");
            break;
    }
    if (plan.upgrades > 0) {
        const int wanted = CurrentCraft::Level() + plan.upgrades;
        Press("upgrade");
        for (int bought = 0; bought < plan.upgrades; ++bought) {
            Press("upgradeGold");
            driver_.Wait(kUpgradeLockout);
        }
        // The presses don't tell whether an upgrade was granted, so the level does: from 3, two
        // upgrades must end at 5.
        if (CurrentCraft::Level() != wanted) throw StepFailure("an upgrade that was affordable was refused");
        // A craft at its best points to the boosters, which this pilot leaves alone.
        if (Driver::CanTap("bannerNo")) Press("bannerNo");
        Press("LastUpgradeCanvasBack");
    }
    RankUp();
}

// Compares again after each page: from craft 3 to 6 takes three presses of nextButton.
void Campaign::TurnTo(int craft) {
    for (int turns = 0; Constants::currentPlane != craft; ++turns) {
        if (turns == Constants::kPlaneCount) throw StepFailure(fmt::format("can't turn to craft {}", craft));
        Press(craft > Constants::currentPlane ? "nextButton" : "prevButton");
        driver_.Wait(kPageTurn);
    }
}

void Campaign::RankUp() {
    // The top rank is ruled out first, before the cards for a next one are asked for. A visit buys
    // one rank at most.
    if (CurrentCraft::Rank() == Constants::kMaxRank || CurrentCraft::Cards() < CurrentCraft::CardsNeeded())
        return;
    Press("btnRank");
    Press("btnUpgradeRank");
    Press("panelUpgradeRankBack");
}

void Campaign::TakeOff(int level) {
    Press("fight");
    driver_.Until("SelectLevel");
    Press(fmt::format("level{}", level));
    Press("btnFight");
    driver_.Until("GamePlay");
}

void Campaign::LeaveResult(bool won) {
    if (!won) Press("noSave");
    const std::string_view screen = won ? "winResult" : "loseResult";
    driver_.WaitUntil([screen] { return Driver::IsActive(screen); }, screen);
    driver_.Wait(kStarsLit);
    Press("btnHome");
}

// Offers, prompts and placards come up unasked; a player closes them and goes on.
void Campaign::Press(std::string_view name) {
    // Each failed try closes one pop-up and starts the patience anew. After six, or with no button
    // whose name ends in Close, the last failure goes on to the caller.
    for (int closed = 0;; ++closed) {
        try {
            return driver_.TapWhenReady(name, kPatience);
        } catch (const StepFailure&) {
            const std::vector<std::string> buttons = Driver::Buttons();
            const auto close =
                std::ranges::find_if(buttons, [](auto& each) { return each.ends_with("Close"); });
            if (close == buttons.end() || closed == kMostPopUps) throw;
            driver_.Tap(*close);
        }
    }
}

}  // namespace morvane
