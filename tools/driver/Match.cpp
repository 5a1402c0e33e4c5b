#include "driver/Match.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/Constants.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/Shopping.h"
#include "online/OnlineManager.h"
#include "online/match/ResultOnlineControl.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

constexpr float kLongestMatch = 600.0f;

struct Rival {
    float skill;      // for Skill::Between
    float craft;      // from 0, the weakest of the tier, to 1
    int flights = 1;  // the best of so many is kept
};

// A tier's craft score very differently: on the new format's map the starting craft falls within a minute or
// so, while the tier's strongest kills all that a match sends. So a tier's rivals are beginners in its
// weakest craft, whom a casual pilot beats in any craft of the tier, and good pilots in its strongest, who
// beat it unless it flies such a craft too; even then it beats about one in four of them, since each is the
// best of a few flights. With three beginners in five, a casual pilot comes first of 4 about one time in four
// and among the first three of 10 about three times in ten (docs/balance.md); the weakest craft of a tier,
// which loses to some beginners too, less often.
constexpr float kBeginners = 0.6f;
constexpr std::array kBeginnerSkills{-5.0f, -3.0f};
constexpr std::array kGoodSkills{0.2f, 1.0f};
constexpr int kFlightsOfTheGood = 3;
constexpr float kCraftScatter = 0.08f;

// The rivals of a tier, evenly from its clumsiest beginner to its best pilot.
Rival RivalOf(int play, int plays) {
    const float place = (static_cast<float>(play) + 0.5f) / static_cast<float>(plays);
    if (place < kBeginners) {
        return {.skill = std::lerp(kBeginnerSkills[0], kBeginnerSkills[1], place / kBeginners), .craft = 0};
    }
    const float share = (place - kBeginners) / (1.0f - kBeginners);
    return {
        .skill = std::lerp(kGoodSkills[0], kGoodSkills[1], share), .craft = 1, .flights = kFlightsOfTheGood};
}

struct Venue {
    int map;
    int mapType;
    int tier;
};

// The starting craft as it comes, and the craft of the two-player table in docs/balance.md.
constexpr std::array<std::pair<int, int>, 13> kRoomCraft{{{1, 1},
                                                          {1, 2},
                                                          {1, 5},
                                                          {1, 8},
                                                          {2, 4},
                                                          {3, 7},
                                                          {4, 8},
                                                          {5, 7},
                                                          {6, 6},
                                                          {7, 8},
                                                          {8, 7},
                                                          {10, 8},
                                                          {12, 7}}};

// Calls `eachStep` as the match goes on.
void FlyToResult(Driver& driver, Pilot& pilot, const std::function<void()>& eachStep) {
    const double deadline = Time::UnscaledNow() + kLongestMatch;
    while (!ResultOnlineControl::Instance) {
        if (Time::UnscaledNow() > deadline) throw StepFailure("the match doesn't end");
        eachStep();
        pilot.Step(driver);
    }
    pilot.LetGo(driver);
}

// A craft whose attack lies in the tier, at a rank to suit.
Sortie CraftOfTier(int tier, float standing, RandomStream& random) {
    std::vector<Sortie> fitting;
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        for (int level = 1; const Upgrade& row : LoadJsonUpgrade::instance->Plane(craft).upgrade) {
            if (OnlineManager::LevelForAttack(row.attack) == OnlineManager::kTierLevels.at(tier)) {
                fitting.push_back({.craft = craft, .craftLevel = level});
            }
            ++level;
        }
    }
    if (fitting.empty()) throw StepFailure(fmt::format("no craft reaches tier {}", tier + 1));
    std::ranges::stable_sort(
        fitting, {}, [](const Sortie& each) { return Shopping::Strength(each.craft, *each.craftLevel); });
    const float place = std::clamp(standing + random.Range(-kCraftScatter, kCraftScatter), 0.0f, 1.0f);
    Sortie sortie = fitting[std::lround(place * static_cast<float>(fitting.size() - 1))];
    sortie.rank = random.Range(0, std::min(tier / 2 + 1, Constants::kMaxRank) + 1);
    return sortie;
}

DataPlayModel RecordPlay(const DriverOptions& options, Venue venue, Rival rival) {
    RandomStream random(options.seed);
    Driver driver(options);
    Sortie().Equip(driver);
    CraftOfTier(venue.tier, rival.craft, random).Equip(driver);
    // What the wait room shows of the pilot.
    Constants::SetLevelPlay(1 + 4 * venue.tier + random.Range(0, 6));
    Constants::SetCoin(10 * random.Range(150, 1200 * (venue.tier + 1)));

    // Against a rival who always leads and never falls, the match lasts as long as the pilot does.
    OnlineManager& match = OnlineManager::getInstance();
    match.initNewMatch(2, 0);
    match.mapId = venue.map;
    match.maptype = venue.mapType;
    match.listplayers.back()->dataplay.listScore.assign(static_cast<std::size_t>(kLongestMatch),
                                                        std::numeric_limits<int>::max());
    match.EnterBattle();
    driver.Until("GamePlay");

    DataPlayModel play;
    Pilot pilot(Skill::Between(rival.skill), options.seed);
    FlyToResult(driver, pilot, [&] {
        if (match.dataplay.listScore.size() > play.listScore.size()) play = match.dataplay;
    });
    // The match clears its record in the frame in which it ends.
    play.listScore.push_back(match.me->score);
    play.socres = play.todatapost();
    return play;
}

}  // namespace

void EnterMatch(Driver& driver, const Sortie& sortie, int players, std::optional<MatchVenue> venue) {
    sortie.Equip(driver);
    OnlineManager& match = OnlineManager::getInstance();
    match.initNewMatch(players, 0);
    if (venue) {
        match.mapId = venue->map;
        match.maptype = venue->mapType;
    }
    match.MapdatavsUser();
    match.EnterBattle();
    driver.Until("GamePlay");
}

std::string MatchReport::ToJson() const {
    return fmt::format(
        R"({{"place":{},"level":{},"map_type":{},"score":{},"best_rival":{},"seconds":{:.1f}}})", place,
        level, mapType, score, bestRival, seconds);
}

MatchReport PlayMatch(Driver& driver, Pilot& pilot) {
    const double began = Time::UnscaledNow();
    FlyToResult(driver, pilot, [] {});

    const OnlineManager& match = OnlineManager::getInstance();
    MatchReport report{.level = match.levelPlay,
                       .mapType = match.maptype,
                       .score = match.me->score,
                       .seconds = Time::UnscaledNow() - began};
    for (int place = 1; const auto& player : match.listplayers) {
        if (match.me == player.get()) {
            report.place = place;
        } else {
            report.bestRival = std::max(report.bestRival, player->score);
        }
        ++place;
    }
    return report;
}

std::string RecordPlays(DriverOptions options, int playsEach) {
    // The recording owes nothing to the plays that it replaces.
    const Resources::Override noPlays("Json/Online/dataplay", "{}");
    options.dataFolder.clear();

    std::vector<std::string> members;
    for (int map = 1; map <= OnlineManager::kMaps; ++map) {
        for (int mapType = 0; mapType < OnlineManager::kMapTypes; ++mapType) {
            for (int tier = 0; tier < std::ssize(OnlineManager::kTierLevels); ++tier) {
                for (int play = 0; play < playsEach; ++play) {
                    const Rival rival = RivalOf(play, playsEach);
                    std::optional<DataPlayModel> best;
                    for (int flight = 0; flight < rival.flights; ++flight, ++options.seed) {
                        DataPlayModel record = RecordPlay(options, {map, mapType, tier}, rival);
                        if (!best || record.listScore.back() > best->listScore.back())
                            best = std::move(record);
                    }
                    members.push_back(fmt::format(R"("d{}":{})", members.size() + 1, Json::Write(*best)));
                }
            }
        }
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

std::string MeasureRooms(DriverOptions options, int matchesEach) {
    options.dataFolder.clear();
    std::string table =
        "| craft | battle level | first of 4, old format | first of 4, new format | first three of 10, old "
        "format | first three of 10, new format |\n|---|---|---|---|---|---|\n";
    for (const auto& [craft, level] : kRoomCraft) {
        int battleLevel = 0;
        std::string cells;
        for (const auto& [players, paid] : {std::pair(4, 1), std::pair(10, 3)}) {
            for (int mapType = 0; mapType < OnlineManager::kMapTypes; ++mapType) {
                int won = 0;
                for (int count = 0; count < matchesEach; ++count, ++options.seed) {
                    Driver driver(options);
                    const MatchVenue venue{.map = 1 + count % OnlineManager::kMaps, .mapType = mapType};
                    EnterMatch(driver, {.craft = craft, .craftLevel = level}, players, venue);
                    Pilot pilot(Skill::Casual(), options.seed);
                    const MatchReport report = PlayMatch(driver, pilot);
                    battleLevel = report.level;
                    if (report.place <= paid) ++won;
                }
                cells += fmt::format(" {:.0f}% |", 100.0 * won / matchesEach);
            }
        }
        table += fmt::format("| {}.{} | {} |{}\n", craft, level, battleLevel, cells);
    }
    return table;
}

}  // namespace morvane
