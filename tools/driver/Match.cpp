#include "driver/Match.h"

#include <fmt/format.h>

#include <array>
#include <limits>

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
    float skill;  // for Skill::Between
    float craft;  // from 0, the weakest of the tier, to 1
};

// A third are easy to beat and half are hard, wherever in its tier the player's craft lies.
constexpr std::array<Rival, 6> kRivals{{{-3, 0}, {-2.6f, 0}, {0, 0.65f}, {0.6f, 1}, {0.8f, 1}, {1, 1}}};
constexpr float kCraftScatter = 0.08f;

struct Venue {
    int map;
    int mapType;
    int tier;
};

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

void EnterMatch(Driver& driver, const Sortie& sortie, int players) {
    sortie.Equip(driver);
    OnlineManager& match = OnlineManager::getInstance();
    match.initNewMatch(players, 0);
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
                for (int play = 0; play < playsEach; ++play, ++options.seed) {
                    const Rival rival = kRivals.at((2 * play + 1) * std::ssize(kRivals) / (2 * playsEach));
                    const auto record = RecordPlay(options, {map, mapType, tier}, rival);
                    members.push_back(fmt::format(R"("d{}":{})", members.size() + 1, Json::Write(record)));
                }
            }
        }
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n"));
}

}  // namespace morvane
