/*
 * Plays the game with automatic pilots and turns the results into Markdown tables. For each seed,
 * a full campaign comes first, since the later flights borrow the craft, level and rank that it
 * won with. Those flights try an idle pilot, the starting craft, endless play and an expert, each
 * in a game of its own. Everything lands in one record per seed, and the tables are built from
 * those records only after the last seed is done.
 */
#include "driver/Balance.h"

#include <array>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "core/Constants.h"
#include "driver/Campaign.h"
#include "driver/Driver.h"

namespace morvane {
namespace {

constexpr int kSeeds = 3;
constexpr int kFirstLevelForTheAwake = 6;
// Losses in a row on one level, not in total.
constexpr int kTriesForTheStarter = 6;
// Endless play is flown with the craft that the campaign flew on these levels.
constexpr std::array kEndlessStages{4, 12, 24, 36, 48, 60};
// In seconds, like the other limits here; the tables divide by 60 to show minutes.
constexpr float kLongestEndlessRun = 3600.0f;
// A strong craft's first minutes of endless play, beside a campaign level with it, and the first craft's
// run, as a new player's.
constexpr int kStrongCraft = 7;
constexpr int kLevelForTheStrong = 10;
constexpr float kFirstMinutes = 300.0f;
// Fully upgraded and flown by an expert: the two that heal themselves, and the strongest that doesn't.
constexpr std::array kExpertsCraft{7, 10, 12};
constexpr int kBestLevel = 8;
constexpr int kBestRank = 4;
constexpr float kLongestExpertRun = 7200.0f;

// A craft, its level and its rank.
using Stage = std::tuple<int, int, int>;
constexpr Stage kFirstCraft{1, 1, 0};

// The key under which a campaign's takings are grouped, so two battles share an entry only when
// craft, level and rank all match.
Stage StageOf(const Campaign::Battle& battle) {
    return {battle.craft, battle.craftLevel, battle.rank};
}

std::string NameOf(const Stage& stage) {
    const auto [craft, level, rank] = stage;
    // The rank indexes the letters and must stay from 0 to 4: craft 7 at level 8 and rank 4 is
    // "7.8S", and the first craft is "1.1D".
    return fmt::format("{}.{}{}", craft, level, "DCBAS"[rank]);
}

// How long a run lasted, and how it ended unless the craft fell.
std::string Minutes(const BattleReport& report) {
    // A run of 90 seconds reads "1.5" when lost and "1.5 won" when won.
    return fmt::format("{:.1f}{}", report.seconds / 60.0, report.result == "lost" ? "" : " " + report.result);
}

// Sums first and divides last, so long battles weigh more than short ones. 100 gold in 60 seconds
// and 100 in 180 make 200 in 240, which is 50 a minute, not the 67 that averaging the two rates
// would give.
struct Takings {
    int gold = 0;
    int kills = 0;
    double seconds = 0.0;

    Takings() = default;
    explicit Takings(const BattleReport& report) { Add(report); }
    void Add(const BattleReport& report) {
        gold += report.gold;
        kills += report.kills;
        seconds += report.seconds;
    }
    // A craft with no time flown yields 0 instead of a division by zero.
    double PerMinute() const { return seconds > 0.0 ? 60.0 * gold / seconds : 0.0; }
    double KillsAMinute() const { return seconds > 0.0 ? 60.0 * kills / seconds : 0.0; }
};

struct Run {
    // Must stay the first member, because Measure starts a run with `Run run{options.seed}`.
    std::uint64_t seed = 0;
    // Readers take level n from index n - 1, so this needs one win for each level, in order from
    // level 1. A campaign that falls short makes their `at` throw.
    std::vector<Campaign::Battle> wins;  // by level
    int battles = 0;
    // Stays 0 when no battle came after a rest.
    int battlesBeforeRest = 0;
    int idleLosses = 0;
    int starterStopsAt = 0;
    std::map<Stage, Takings> campaignTakings;  // every battle, won or lost, with that craft
    std::vector<BattleReport> endless;         // one for each of kEndlessStages
    BattleReport strongOnALevel;
    BattleReport strongFirstMinutes;
    BattleReport firstCraft;
    std::vector<BattleReport> experts;  // one for each of kExpertsCraft
};

// Starts a new game for each flight, so nothing carries over in the driver from one to the next.
// The same seed goes to the game and to the pilot.
BattleReport Flight(const DriverOptions& options, const Sortie& sortie, Skill skill, float mostSeconds) {
    Driver driver(options);
    Pilot pilot(skill, options.seed);
    sortie.Enter(driver);
    return Fight(driver, pilot, mostSeconds);
}

std::string Outcome(const DriverOptions& options, const Sortie& sortie, Skill skill) {
    return Flight(options, sortie, skill, kBattleTimeout).result;
}

// The first level that a new save's craft fails at in every try, each with a new save's items.
int WhereTheStarterStops(DriverOptions options) {
    // The options are a copy, so moving the seed on here doesn't change the caller's.
    int level = Constants::kTutorialLevel + 1;
    // The seed moves on after every battle, won or lost, so a retry doesn't repeat the last one's
    // seed. Five losses and then a win set the tries back to 0 and go up a level; six losses in a
    // row end the loop. A craft that is never stopped leaves the result one above the last level.
    for (int tries = 0; tries < kTriesForTheStarter && level <= Constants::kLevelCount; ++options.seed) {
        const bool won = Outcome(options, {.level = level}, Skill::Casual()) == "won";
        tries = won ? 0 : tries + 1;
        level += won ? 1 : 0;
    }
    return level;
}

void PlayCampaign(const DriverOptions& options, Run& run) {
    Driver driver(options);
    Campaign(driver, Pilot(Skill::Casual(), options.seed)).PlayToTheEnd([&](const Campaign::Battle& battle) {
        // The count is raised at the end of this callback, so here it still leaves out the current
        // battle: if the 15th is the first after a rest, this records 14.
        if (battle.rested && run.battlesBeforeRest == 0) run.battlesBeforeRest = run.battles;
        if (battle.report.result == "won") run.wins.push_back(battle);
        // Losses are added too, so the rates reflect what the craft earned for all the time it
        // flew.
        run.campaignTakings[StageOf(battle)].Add(battle.report);
        ++run.battles;
    });
}

Run Measure(const DriverOptions& options) {
    Run run{options.seed};
    PlayCampaign(options, run);
    for (const Campaign::Battle& win : run.wins) {
        if (win.level < kFirstLevelForTheAwake) continue;
        const Sortie sortie{
            .level = win.level, .craft = win.craft, .craftLevel = win.craftLevel, .rank = win.rank};
        // Replays the level with the craft that won it, but with a pilot that idles. Only the
        // result "lost" counts, not any other ending.
        if (Outcome(options, sortie, Skill::Idle()) == "lost") ++run.idleLosses;
    }
    run.starterStopsAt = WhereTheStarterStops(options);
    for (const int level : kEndlessStages) {
        // Level 4 is at index 3. The campaign must have been played before this.
        const auto [craft, craftLevel, rank] = StageOf(run.wins.at(static_cast<std::size_t>(level - 1)));
        const Sortie sortie{.endless = true, .craft = craft, .craftLevel = craftLevel, .rank = rank};
        run.endless.push_back(Flight(options, sortie, Skill::Casual(), kLongestEndlessRun));
    }
    Sortie strong{
        .level = kLevelForTheStrong, .craft = kStrongCraft, .craftLevel = kBestLevel, .rank = kBestRank};
    run.strongOnALevel = Flight(options, strong, Skill::Casual(), kBattleTimeout);
    // The same craft flies again, with only the mode changed, so the two kill rates can be
    // compared.
    strong.endless = true;
    run.strongFirstMinutes = Flight(options, strong, Skill::Casual(), kFirstMinutes);
    const auto [firstCraft, firstLevel, firstRank] = kFirstCraft;
    run.firstCraft =
        Flight(options, {.endless = true, .craft = firstCraft, .craftLevel = firstLevel, .rank = firstRank},
               Skill::Casual(), kLongestEndlessRun);
    for (const int craft : kExpertsCraft) {
        const Sortie best{.endless = true, .craft = craft, .craftLevel = kBestLevel, .rank = kBestRank};
        // Kept in the order of kExpertsCraft, since EndlessByCraft pairs the two by index.
        run.experts.push_back(Flight(options, best, Skill::Expert(), kLongestExpertRun));
    }
    return run;
}

// A row of a table with one column for each run.
std::string Row(std::string_view title, const std::vector<Run>& runs, const auto& cell) {
    std::string row = fmt::format("| {} |", title);
    // A cell's text may hold bars of its own, which split it into several columns. The heading and
    // the rows of a table must then hold the same number.
    for (const Run& run : runs) row += fmt::format(" {} |", cell(run));
    return row + '\n';
}

std::string Head(std::string_view title, const std::vector<Run>& runs, const auto& cell) {
    const std::string names = Row(title, runs, cell);
    std::string rule;
    // Counts the bars in the finished heading, because one run may fill several columns. Levels
    // with three runs has 2 + 3 * 4 = 14 bars, so the rule gets 13 columns.
    for (auto bars = std::ranges::count(names, '|'); bars > 1; --bars) rule += "|---";
    return names + rule + "|\n";
}

std::string Summary(const std::vector<Run>& runs) {
    const auto mostTries = [](const Run& run) {
        // The maximum of an empty range is undefined, so there must be at least one win. Measure
        // has already read wins by level and would have thrown without any.
        return std::ranges::max(run.wins, {}, &Campaign::Battle::attempt).attempt;
    };
    const auto idleLosses = [](const Run& run) {
        // Counts both ends: levels 6 to 60 are 55.
        return fmt::format("{} of {}", run.idleLosses, Constants::kLevelCount - kFirstLevelForTheAwake + 1);
    };
    const auto bossSeconds = [](const Run& run) {
        std::vector<double> seconds;
        for (const Campaign::Battle& win : run.wins) {
            // Leaves out the tutorial level and wins that record no time against a boss.
            if (win.level != Constants::kTutorialLevel && win.report.bossSeconds > 0)
                seconds.push_back(win.report.bossSeconds);
        }
        // The format applies to each joined number, so 41.6 and 73.2 become "42, 73".
        return fmt::format("{:.0f}", fmt::join(seconds, ", "));
    };
    return Head("", runs, [](const Run& run) { return fmt::format("seed {}", run.seed); }) +
           Row("battles to win level 60", runs, std::mem_fn(&Run::battles)) +
           Row("most tries at one level", runs, mostTries) +
           Row("battles before energy runs out", runs, std::mem_fn(&Run::battlesBeforeRest)) +
           Row("levels from 6 on that the idle pilot loses", runs, idleLosses) +
           Row("level that stops the starting craft", runs, std::mem_fn(&Run::starterStopsAt)) +
           Row("seconds of each boss fight", runs, bossSeconds);
}

std::string Levels(const std::vector<Run>& runs) {
    std::string table = Head("level", runs, [](const Run& run) {
        return fmt::format("seed {}: craft | tries | seconds | HP left", run.seed);
    });
    for (int level = 1; level <= Constants::kLevelCount; ++level) {
        table += Row(fmt::to_string(level), runs, [level](const Run& run) {
            const Campaign::Battle& win = run.wins.at(static_cast<std::size_t>(level - 1));
            // Multiplies before the integer division, which would otherwise drop to 0 for any
            // craft below full health. 250 of 400 gives 62, and anything above full health is
            // shown as 100.
            const int left = std::min(100 * win.report.hp / win.fullHp, 100);
            return fmt::format("{} | {} | {:.0f} | {}%", NameOf(StageOf(win)), win.attempt,
                               win.report.seconds, left);
        });
    }
    return table;
}

// Each stage's gold and kills a minute in the campaign and in endless play, and how long the endless run
// lasted.
std::string Endless(const std::vector<Run>& runs) {
    std::string table = Head("level", runs, [](const Run& run) {
        return fmt::format(
            "seed {}: craft | campaign gold a minute | endless gold a minute | campaign kills a "
            "minute | endless kills a minute | minutes",
            run.seed);
    });
    for (std::size_t stage = 0; stage < kEndlessStages.size(); ++stage) {
        const int level = kEndlessStages.at(stage);
        table += Row(fmt::to_string(level), runs, [&](const Run& run) {
            const Stage flown = StageOf(run.wins.at(static_cast<std::size_t>(level - 1)));
            const BattleReport& endless = run.endless.at(stage);
            // The entry is sure to exist, as PlayCampaign adds the winning battle itself under
            // this same key. It covers every level flown with that craft, level and rank, not just
            // this one.
            const Takings& campaign = run.campaignTakings.at(flown);
            const Takings takings(endless);
            return fmt::format("{} | {:.0f} | {:.0f} | {:.0f} | {:.0f} | {}", NameOf(flown),
                               campaign.PerMinute(), takings.PerMinute(), campaign.KillsAMinute(),
                               takings.KillsAMinute(), Minutes(endless));
        });
    }
    return table;
}

// The first minutes of endless play, and the whole file in an expert's hands.
std::string EndlessByCraft(const std::vector<Run>& runs) {
    const Stage strong{kStrongCraft, kBestLevel, kBestRank};
    const auto killsAMinute = [](const BattleReport& report) { return Takings(report).KillsAMinute(); };
    std::string table =
        Head("", runs, [](const Run& run) { return fmt::format("seed {}", run.seed); }) +
        Row(fmt::format("{}, kills a minute on level {}", NameOf(strong), kLevelForTheStrong), runs,
            [&](const Run& run) { return fmt::format("{:.0f}", killsAMinute(run.strongOnALevel)); }) +
        Row(fmt::format("{}, kills a minute in endless play's first {:.0f} minutes", NameOf(strong),
                        kFirstMinutes / 60.0f),
            runs,
            [&](const Run& run) { return fmt::format("{:.0f}", killsAMinute(run.strongFirstMinutes)); }) +
        Row(fmt::format("{}, minutes of an endless run", NameOf(kFirstCraft)), runs,
            [](const Run& run) { return fmt::format("{:.1f}", run.firstCraft.seconds / 60.0); });
    // One row for each expert's craft, with three figures inside a single cell, so commas part
    // them and not bars.
    for (std::size_t index = 0; index < kExpertsCraft.size(); ++index) {
        const Stage best{kExpertsCraft.at(index), kBestLevel, kBestRank};
        table += Row(fmt::format("{} flown by the expert: minutes, gold and kills a minute", NameOf(best)),
                     runs, [index](const Run& run) {
                         const BattleReport& report = run.experts.at(index);
                         const Takings takings(report);
                         return fmt::format("{}, {:.0f}, {:.0f}", Minutes(report), takings.PerMinute(),
                                            takings.KillsAMinute());
                     });
    }
    return table;
}

}  // namespace

std::string MeasureBalance(DriverOptions options) {
    options.dataFolder.clear();
    std::vector<Run> runs;
    // Each run gets the next seed, so a start of 5 measures 5, 6 and 7, one after another.
    for (int count = 0; count < kSeeds; ++count, ++options.seed) runs.push_back(Measure(options));
    return Summary(runs) + '\n' + Levels(runs) + '\n' + Endless(runs) + '\n' + EndlessByCraft(runs);
}

}  // namespace morvane
