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
#include <sstream>
#include <string_view>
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
// A match bets one gold, so that the result's gold is what it gains in bets.
constexpr int kBet = 1;

struct Rival {
    float skill = 0;  // for Skill::Between
    float craft = 0;  // from 0, the weakest craft of the tier, to 1, its strongest
};

// A tier's rivals are its players, each flying once. Their pilots range evenly from beginners, who steer
// slowly and late, through the casual pilot, the median player, to the expert. Their craft, levels and ranks
// are the tier's, spread over it but leaning towards its stronger craft, where players stay longest: they buy
// the strongest craft that they can afford, and a craft's last levels cost the most. How well a rival flies
// owes nothing to its craft, and both are spread evenly, so that any twenty of a tier hold every sort of
// player that it has.
constexpr float kBeginner = -1.0f;
constexpr float kMedianPlayer = 0.0f;
constexpr float kGoldenShare = 0.618034f;
constexpr float kCraftLean = 0.3f;

Rival RivalOf(int play, int plays) {
    const float place = (static_cast<float>(play) + 0.5f) / static_cast<float>(plays);
    const float skill = place < 0.5f ? std::lerp(kBeginner, kMedianPlayer, 2.0f * place)
                                     : std::lerp(kMedianPlayer, 1.0f, 2.0f * place - 1.0f);
    float whole = 0;
    const float craft = std::modf((static_cast<float>(play) + 0.5f) * kGoldenShare, &whole);
    return {.skill = skill, .craft = std::pow(craft, kCraftLean)};
}

struct Venue {
    int map;
    int mapType;
    int tier;
};

// The starting craft as it comes, and the craft of the tables in docs/balance.md, which the table's last row
// and the aims average; then, left out of that average, Red Horn as a new save has it and a Thunderstorm just
// bought. Each craft flies a run of seeds of its own by its place here, so that one added at the end leaves
// the others' figures as they were.
constexpr std::array<std::pair<int, int>, 15> kRoomCraft{{{1, 1},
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
                                                          {12, 7},
                                                          {2, 1},
                                                          {6, 1}}};
constexpr std::size_t kAveragedCraft = 13;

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

// A craft whose attack lies in the tier, at a rank to suit it.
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
    Sortie sortie = fitting[std::lround(rival.craft * static_cast<float>(fitting.size() - 1))];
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
    Pilot pilot(Skill::Between(rival.skill), options.seed);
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

struct MeasuredMatch {
    int players;
    Skill skill;
    bool expert;
};

// Duels flown by both pilots, and rooms of 4 and 10 by the casual one.
constexpr std::array kMeasuredMatches{
    MeasuredMatch{2, Skill::Casual(), false}, MeasuredMatch{2, Skill::Expert(), true},
    MeasuredMatch{4, Skill::Casual(), false}, MeasuredMatch{10, Skill::Casual(), false}};
constexpr int kQuickMatch = 30;  // seconds

// "12 s", the median of some lengths, or "-" for none.
std::string MedianLength(std::vector<int> seconds) {
    if (seconds.empty()) return "-";
    std::ranges::sort(seconds);
    return fmt::format("{} s", seconds.at(seconds.size() / 2));
}

struct MatchTally {
    int level = 0;
    std::array<int, 10> places{};
    int gain = 0;  // in bets
    std::vector<int> seconds;
    std::vector<int> shotDown;  // when, in the matches in which the craft was shot down

    void Count(int place, int gained, int lasted, std::optional<int> fell) {
        ++places.at(place - 1);
        gain += gained;
        seconds.push_back(lasted);
        if (fell) shotDown.push_back(*fell);
    }
    void Add(const MatchTally& other) {
        for (std::size_t place = 0; place < places.size(); ++place) places[place] += other.places[place];
        gain += other.gain;
        seconds.insert(seconds.end(), other.seconds.begin(), other.seconds.end());
        shotDown.insert(shotDown.end(), other.shotDown.begin(), other.shotDown.end());
    }
    std::string Share(int place) const {
        return fmt::format("{:.0f}%", 100.0 * places.at(place) / static_cast<double>(seconds.size()));
    }
    std::string MeanGain() const {
        return fmt::format("{:+.2f}", gain / static_cast<double>(seconds.size()));
    }
    std::string Length() const { return MedianLength(seconds); }
    std::string Quick() const {
        const auto quick = std::ranges::count_if(seconds, [](int each) { return each <= kQuickMatch; });
        return fmt::format("{:.0f}%",
                           100.0 * static_cast<double>(quick) / static_cast<double>(seconds.size()));
    }
};

// The cells of a craft's duels on one map type.
std::string DuelCells(const MatchTally& tally) {
    return fmt::format(" {} of {} | {} | {} of {} | {} |", tally.places[0], tally.seconds.size(),
                       tally.Length(), tally.shotDown.size(), tally.seconds.size(),
                       MedianLength(tally.shotDown));
}

std::string TallyCells(const MeasuredMatch& kind, const MatchTally& tally) {
    if (kind.players == 2 && kind.expert) return fmt::format(" {} | {} |", tally.Share(0), tally.MeanGain());
    if (kind.players == 2)
        return fmt::format(" {} | {} | {} | {} |", tally.Share(0), tally.MeanGain(), tally.Quick(),
                           tally.Length());
    if (kind.players == 4)
        return fmt::format(" {} | {} | {} |", tally.Share(0), tally.MeanGain(), tally.Length());
    return fmt::format(" {}, {}, {} | {} | {} |", tally.Share(0), tally.Share(1), tally.Share(2),
                       tally.MeanGain(), tally.Length());
}

}  // namespace

void EnterMatch(Driver& driver, const Sortie& sortie, int players, std::optional<MatchVenue> venue) {
    sortie.Equip(driver);
    OnlineManager& match = OnlineManager::getInstance();
    match.initNewMatch(players, kBet);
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
        R"({{"place":{},"gain":{},"level":{},"map_type":{},"score":{},"best_rival":{},"seconds":{:.1f}}})",
        place, gain, level, mapType, score, bestRival, seconds);
}

MatchReport PlayMatch(Driver& driver, Pilot& pilot) {
    const OnlineManager& match = OnlineManager::getInstance();
    const float clock = match.timePlay;
    std::optional<double> shotDown;
    FlyToResult(driver, pilot, [&] {
        if (!shotDown && match.me->isDie && match.timePlay > 0.0f) shotDown = clock - match.timePlay;
    });

    MatchReport report{
        .gain = match.beted > 0 ? (std::max(match.me->goldRe, 0) - match.beted) / match.beted : 0,
        .level = match.levelPlay,
        .mapType = match.maptype,
        .score = match.me->score,
        .seconds = clock - match.timePlay,
        .shotDown = shotDown};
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
    const std::vector<std::string> venues =
        InProcessesOfTheirOwn(OnlineManager::kMaps * OnlineManager::kMapTypes, [&](int venue) {
            int name = venue * tiers * playsEach;
            std::vector<std::string> members;
            for (int tier = 0; tier < tiers; ++tier) {
                for (int play = 0; play < playsEach; ++play) {
                    DriverOptions flight = options;
                    flight.seed += static_cast<std::uint64_t>(name);
                    const DataPlayModel record = RecordPlay(
                        flight,
                        {1 + venue / OnlineManager::kMapTypes, venue % OnlineManager::kMapTypes, tier},
                        RivalOf(play, playsEach));
                    members.push_back(fmt::format(R"("d{}":{})", ++name, Json::Write(record)));
                }
            }
            return fmt::format("{}", fmt::join(members, ",\n"));
        });
    return fmt::format("{{\n{}\n}}\n", fmt::join(venues, ",\n"));
}

std::string MeasureRooms(DriverOptions options, int matchesEach) {
    options.dataFolder.clear();
    const auto kinds = static_cast<int>(kMeasuredMatches.size());
    // A line "battle-level place gain seconds map-type shot-down" a match, the last -1 when the craft wasn't.
    // The kinds of a craft fly the same seeds, so that the expert meets the casual pilot's rivals.
    const std::vector<std::string> parts =
        InProcessesOfTheirOwn(static_cast<int>(kRoomCraft.size()) * kinds, [&](int part) {
            const auto [craft, level] = kRoomCraft.at(part / kinds);
            const MeasuredMatch& kind = kMeasuredMatches.at(part % kinds);
            DriverOptions room = options;
            room.seed += static_cast<std::uint64_t>(part / kinds) * matchesEach;
            std::string lines;
            for (int count = 0; count < matchesEach; ++count, ++room.seed) {
                Driver driver(room);
                const MatchVenue venue{.map = 1 + count % OnlineManager::kMaps,
                                       .mapType = count / OnlineManager::kMaps % OnlineManager::kMapTypes};
                EnterMatch(driver, {.craft = craft, .craftLevel = level}, kind.players, venue);
                Pilot pilot(kind.skill, room.seed);
                const MatchReport report = PlayMatch(driver, pilot);
                lines += fmt::format("{} {} {} {:.0f} {} {:.0f}\n", report.level, report.place, report.gain,
                                     report.seconds, report.mapType, report.shotDown.value_or(-1.0));
            }
            return lines;
        });

    std::vector<MatchTally> tallies(parts.size());
    // The casual pilot's duels of each craft, by map type.
    std::vector<std::array<MatchTally, OnlineManager::kMapTypes>> duels(kRoomCraft.size());
    for (std::size_t part = 0; part < parts.size(); ++part) {
        std::istringstream lines(parts[part]);
        MatchTally& tally = tallies[part];
        for (int place = 0, gain = 0, seconds = 0, mapType = 0, fell = 0;
             lines >> tally.level >> place >> gain >> seconds >> mapType >> fell;) {
            const std::optional<int> shotDown = fell < 0 ? std::nullopt : std::optional(fell);
            tally.Count(place, gain, seconds, shotDown);
            const MeasuredMatch& kind = kMeasuredMatches.at(part % kinds);
            if (kind.players == 2 && !kind.expert)
                duels[part / kinds].at(mapType).Count(place, gain, seconds, shotDown);
        }
    }
    std::string rows;
    std::string duelRows;
    std::vector<MatchTally> all(kMeasuredMatches.size());
    const auto addRow = [&](std::size_t row) {
        const auto [craft, level] = kRoomCraft.at(row);
        rows += fmt::format("| {}.{} | {} |", craft, level, tallies[row * kinds].level);
        for (int kind = 0; kind < kinds; ++kind) {
            const MatchTally& tally = tallies[(row * kinds) + kind];
            rows += TallyCells(kMeasuredMatches.at(kind), tally);
            if (row < kAveragedCraft) all[kind].Add(tally);
        }
        rows += "\n";
        for (int mapType = 0; mapType < OnlineManager::kMapTypes; ++mapType) {
            duelRows += fmt::format("| {}.{} | {} |{}\n", craft, level, mapType == 0 ? "old" : "new",
                                    DuelCells(duels[row].at(mapType)));
        }
    };
    for (std::size_t row = 0; row < kAveragedCraft; ++row) addRow(row);
    rows += "| all | |";
    for (int kind = 0; kind < kinds; ++kind) rows += TallyCells(kMeasuredMatches.at(kind), all[kind]);
    rows += "\n";
    for (std::size_t row = kAveragedCraft; row < kRoomCraft.size(); ++row) addRow(row);
    constexpr std::string_view kHeader =
        "| craft | battle level | duels won | gain a duel | duels over within 30 s | a duel lasts "
        "| duels won by the expert | the expert's gain a duel "
        "| first of 4 | gain a room of 4 | a room of 4 lasts "
        "| first, second, third of 10 | gain a room of 10 | a room of 10 lasts |\n"
        "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    constexpr std::string_view kDuelHeader =
        "| craft | map's format | duels won | a duel lasts | shot down | shot down after |\n"
        "|---|---|---|---|---|---|\n";
    return fmt::format("{}{}\n{}{}", kHeader, rows, kDuelHeader, duelRows);
}

}  // namespace morvane
