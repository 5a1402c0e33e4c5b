#include "driver/Match.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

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
    bool flies = true;
    float skill = 0;  // for Skill::Between
    float craft = 0;  // from 0, the weakest of the tier, to 1
    int flights = 1;  // the best of so many is kept
};

// A tier is wide: on the new format's map its weakest craft falls within a minute or so, while its strongest
// kills all that a match sends, and a good pilot in it scores hardly more than a casual one. So a tier's
// rivals leave empty the middle, where whoever is matched to the tier scores: beginners who bet and let their
// weakest craft of the tier fire where it stands, whom a casual pilot beats in any craft of the tier, and
// good pilots in its strongest, each the best of many flights, whom a casual pilot in that craft beats now
// and then and in any other hardly ever. With thirteen beginners in twenty, it comes first of 4 about one
// time in four and among the first three of 10 about three times in ten, in the strongest craft of a tier
// somewhat more often (docs/balance.md).
constexpr float kBeginners = 0.65f;
constexpr float kGoodSkill = 1.0f;
constexpr int kFlightsOfTheGood = 16;
constexpr float kCraftScatter = 0.08f;

Rival RivalOf(int play, int plays) {
    const float place = (static_cast<float>(play) + 0.5f) / static_cast<float>(plays);
    if (place < kBeginners) return {.flies = false};
    return {.skill = kGoodSkill, .craft = 1, .flights = kFlightsOfTheGood};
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

// A craft whose attack lies in the tier: for a beginner the weakest, as it comes, which even a player who has
// used up its items outscores; for another pilot one near its standing, at a rank to suit.
Sortie CraftOfTier(int tier, const Rival& rival, RandomStream& random) {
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
    if (!rival.flies)
        return {.craft = fitting.front().craft, .craftLevel = fitting.front().craftLevel, .rank = 0};
    const float place = std::clamp(rival.craft + random.Range(-kCraftScatter, kCraftScatter), 0.0f, 1.0f);
    Sortie sortie = fitting[std::lround(place * static_cast<float>(fitting.size() - 1))];
    sortie.rank = random.Range(0, std::min(tier / 2 + 1, Constants::kMaxRank) + 1);
    return sortie;
}

DataPlayModel RecordPlay(const DriverOptions& options, Venue venue, Rival rival) {
    RandomStream random(options.seed);
    Driver driver(options);
    Sortie().Equip(driver);
    CraftOfTier(venue.tier, rival, random).Equip(driver);
    // What the wait room shows of the pilot.
    Constants::SetLevelPlay(1 + 4 * venue.tier + random.Range(0, 6));
    Constants::SetCoin(10 * random.Range(150, 1200 * (venue.tier + 1)));

    EnterMatchAgainstTheLeader(driver, {.map = venue.map, .mapType = venue.mapType});
    const OnlineManager& match = OnlineManager::getInstance();

    DataPlayModel play;
    Pilot pilot(rival.flies ? Skill::Between(rival.skill) : Skill::Idle(), options.seed);
    FlyToResult(driver, pilot, [&] {
        if (match.dataplay.listScore.size() > play.listScore.size()) play = match.dataplay;
    });
    // The match clears its record in the frame in which it ends.
    play.listScore.push_back(match.me->score);
    play.socres = play.todatapost();
    return play;
}

// Makes the texts of so many parts, each in a process of its own, as many at once as the machine has cores,
// and gives them in order. Each part starts from this process as it is now, and each battle of the driver
// from a fresh game, so the texts are those that the parts would make one after another.
std::vector<std::string> InProcessesOfTheirOwn(int parts, const std::function<std::string(int)>& part) {
    using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
    std::vector<File> texts;
    const int atOnce = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    int running = 0;
    bool failed = false;
    const auto reapOne = [&] {
        int status = 0;
        if (::wait(&status) < 0) throw std::system_error(errno, std::generic_category(), "wait");
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        --running;
    };
    std::fflush(nullptr);
    for (int index = 0; index < parts; ++index) {
        if (running == atOnce) reapOne();
        File& text = texts.emplace_back(std::tmpfile(), &std::fclose);
        if (!text) throw std::system_error(errno, std::generic_category(), "tmpfile");
        const pid_t child = ::fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) {
            int status = EXIT_FAILURE;
            try {
                const std::string made = part(index);
                if (std::fwrite(made.data(), 1, made.size(), text.get()) == made.size() &&
                    std::fflush(text.get()) == 0)
                    status = EXIT_SUCCESS;
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
            }
            std::_Exit(status);
        }
        ++running;
    }
    while (running > 0) reapOne();
    if (failed) throw StepFailure("a part of the work failed");

    std::vector<std::string> made;
    for (const File& text : texts) {
        std::rewind(text.get());
        std::string& each = made.emplace_back();
        std::array<char, 1 << 16> buffer{};
        for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), text.get())) > 0;)
            each.append(buffer.data(), read);
    }
    return made;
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

void EnterMatchAgainstTheLeader(Driver& driver, MatchVenue venue) {
    OnlineManager& match = OnlineManager::getInstance();
    match.initNewMatch(2, 0);
    match.mapId = venue.map;
    match.maptype = venue.mapType;
    match.listplayers.back()->dataplay.listScore.assign(static_cast<std::size_t>(kLongestMatch),
                                                        std::numeric_limits<int>::max());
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

    const auto tiers = static_cast<int>(OnlineManager::kTierLevels.size());
    int flightsEach = 0;  // of a tier of a map
    for (int play = 0; play < playsEach; ++play) flightsEach += RivalOf(play, playsEach).flights;
    const std::vector<std::string> venues =
        InProcessesOfTheirOwn(OnlineManager::kMaps * OnlineManager::kMapTypes, [&](int venue) {
            DriverOptions flight = options;
            flight.seed += static_cast<std::uint64_t>(venue) * tiers * flightsEach;
            int name = venue * tiers * playsEach;
            std::vector<std::string> members;
            for (int tier = 0; tier < tiers; ++tier) {
                for (int play = 0; play < playsEach; ++play) {
                    const Rival rival = RivalOf(play, playsEach);
                    std::optional<DataPlayModel> best;
                    for (int each = 0; each < rival.flights; ++each, ++flight.seed) {
                        DataPlayModel record = RecordPlay(
                            flight,
                            {1 + venue / OnlineManager::kMapTypes, venue % OnlineManager::kMapTypes, tier},
                            rival);
                        if (!best || record.listScore.back() > best->listScore.back())
                            best = std::move(record);
                    }
                    members.push_back(fmt::format(R"("d{}":{})", ++name, Json::Write(*best)));
                }
            }
            return fmt::format("{}", fmt::join(members, ",\n"));
        });
    return fmt::format("{{\n{}\n}}\n", fmt::join(venues, ",\n"));
}

std::string MeasureRooms(DriverOptions options, int matchesEach) {
    options.dataFolder.clear();
    constexpr int kRooms = 2;
    const std::vector<std::string> rows =
        InProcessesOfTheirOwn(static_cast<int>(kRoomCraft.size()), [&](int row) {
            const auto [craft, level] = kRoomCraft.at(row);
            DriverOptions room = options;
            room.seed += static_cast<std::uint64_t>(row) * kRooms * OnlineManager::kMapTypes * matchesEach;
            int battleLevel = 0;
            std::string cells;
            for (const auto& [players, paid] : {std::pair(4, 1), std::pair(10, 3)}) {
                for (int mapType = 0; mapType < OnlineManager::kMapTypes; ++mapType) {
                    int won = 0;
                    for (int count = 0; count < matchesEach; ++count, ++room.seed) {
                        Driver driver(room);
                        const MatchVenue venue{.map = 1 + count % OnlineManager::kMaps, .mapType = mapType};
                        EnterMatch(driver, {.craft = craft, .craftLevel = level}, players, venue);
                        Pilot pilot(Skill::Casual(), room.seed);
                        const MatchReport report = PlayMatch(driver, pilot);
                        battleLevel = report.level;
                        if (report.place <= paid) ++won;
                    }
                    cells += fmt::format(" {:.0f}% |", 100.0 * won / matchesEach);
                }
            }
            return fmt::format("| {}.{} | {} |{}\n", craft, level, battleLevel, cells);
        });
    return fmt::format(
        "| craft | battle level | first of 4, old format | first of 4, new format | first three of 10, old "
        "format | first three of 10, new format |\n|---|---|---|---|---|---|\n{}",
        fmt::join(rows, ""));
}

}  // namespace morvane
