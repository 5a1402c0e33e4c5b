// endless-waves [--check FILE]
// Writes the endless waves (assets/Json/Level/endless.json) to the standard output, or tells whether FILE
// holds them. The file is rounds of about a minute, each a little harder than the one before.
//
// A minute of endless play must be a fight for any craft and yet pay less than a minute of the campaign,
// where the same kills are worth more. A common enemy carries two coins at most whatever its kind, and the
// mini-bosses and bosses are the rich ones, so the rounds are thick with common enemies from the first, and
// the rich ones come seldom. A round grows harder by its kinds, which are tougher and shoot harder, and by
// its mine-layers, whose rings of bullets are what brings a strong craft down.

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace {

constexpr int kRounds = 70;
constexpr int kFlightsInARound = 16;
// A flight is this many enemies, or as many as fill its path's lanes evenly.
constexpr int kSquad = 5;

// The paths in the order that they are flown, round after round, and the lanes of those that have more
// than one.
constexpr std::array kPaths{18, 19, 6,  10, 11, 1,  4, 14, 15, 7,  8, 9,
                            5,  2,  16, 17, 20, 21, 3, 22, 23, 12, 13};
// The first round keeps to the paths that stay high, so that the first craft has room to dodge.
constexpr std::array kHighPaths{18, 19, 20, 21, 16, 17};
constexpr int LanesOf(int path) {
    constexpr std::array kLanes{0, 2, 4, 3, 3, 2, 2, 2};
    return path < std::ssize(kLanes) ? kLanes.at(static_cast<std::size_t>(path)) : 1;
}

// The first round has only the weakest kind, so that the first craft lasts a while; then each round flies
// two kinds, a step tougher every two rounds up to the toughest.
constexpr int kToughestKind = 9;
constexpr int kMineLayer = 10;
constexpr int KindOf(int round, int flight) {
    if (round == 1) return 1;
    const int weaker = std::min(kToughestKind, 1 + (round - 1) / 2);
    return std::min(kToughestKind, weaker + flight % 2);
}

// Mine-layers from the third round: one flight in the round, and one more every third round.
constexpr int kFirstMineRound = 3;
constexpr int kMostMineFlights = kFlightsInARound / 2;
constexpr int MineFlights(int round) {
    if (round < kFirstMineRound) return 0;
    return std::min(kMostMineFlights, 1 + (round - kFirstMineRound) / 3);
}
// Spread evenly through the round.
constexpr bool LaysMines(int round, int flight) {
    const int mines = MineFlights(round);
    for (int mine = 0; mine < mines; ++mine) {
        if ((2 * mine + 1) * kFlightsInARound / (2 * mines) == flight) return true;
    }
    return false;
}

// How many of a squad of mini-bosses come at once, by the round from which they do.
struct Growth {
    int pairsFrom;
    int threesFrom;
    constexpr int Count(int round) const { return round < pairsFrom ? 1 : round < threesFrom ? 2 : 3; }
};

// A captain in the middle of every other round, from the second; the five take turns.
constexpr int kFirstCaptainRound = 2;
constexpr int kRoundsBetweenCaptains = 2;
constexpr Growth kCaptains{8, 20};
constexpr int kFirstCaptain = 31;
constexpr int kCaptainKinds = 5;
// A sub-boss at the end of every fourth round, from the third; the two take turns.
constexpr int kFirstSubBossRound = 3;
constexpr int kRoundsBetweenSubBosses = 4;
constexpr Growth kSubBosses{10, 21};
constexpr std::array kSubBossCodes{12, 11};
// A boss at the end of every sixth round, from the sixth; the four take turns.
constexpr int kFirstBossRound = 6;
constexpr int kRoundsBetweenBosses = 6;
constexpr int kFirstBoss = 21;
constexpr int kBosses = 4;

// The turn of a thing that comes every `every` rounds from round `from`, or -1 when it doesn't come.
constexpr int TurnOf(int round, int from, int every) {
    return round >= from && (round - from) % every == 0 ? (round - from) / every : -1;
}

class Waves {
public:
    void Flight(int path, int kind, int quantity, std::string_view beat) { Add(kind, path, quantity, beat); }
    void Special(int code, int count) { Add(code, 0, count, {}); }
    std::string Text() const {
        return fmt::format("{{\n  \"idea\": \"{}\",\n  \"wave\": [\n{}\n  ]\n}}\n", kIdea, text_);
    }

private:
    static constexpr std::string_view kIdea =
        "Rounds of about a minute, each a little harder: tougher kinds and more mine-layers, and larger "
        "squads of mini-bosses; a captain every other round, a sub-boss every fourth and a boss every sixth. "
        "The sky is full from the first minute, but the rich ones come seldom, so that a minute pays less "
        "gold than a minute of the campaign.";

    void Add(int code, int path, int quantity, std::string_view beat) {
        if (number_ > 0) text_ += ",\n";
        text_ += fmt::format(R"(    {{"waveNumber": {}, "enemyType": {}, "path": {}, "quantity": {})",
                             ++number_, code, path, quantity);
        text_ += beat.empty() ? "}" : fmt::format(R"(, "beat": "{}"}})", beat);
    }

    int number_ = 0;
    std::string text_;
};

std::string EndlessWaves() {
    Waves waves;
    std::size_t nextPath = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (int flight = 0; flight < kFlightsInARound; ++flight) {
            if (flight == kFlightsInARound / 2) {
                const int turn = TurnOf(round, kFirstCaptainRound, kRoundsBetweenCaptains);
                if (turn >= 0) waves.Special(kFirstCaptain + turn % kCaptainKinds, kCaptains.Count(round));
            }
            const int path = round == 1 ? kHighPaths.at(static_cast<std::size_t>(flight) % kHighPaths.size())
                                        : kPaths.at(nextPath++ % kPaths.size());
            const int lanes = LanesOf(path);
            const int kind = LaysMines(round, flight) ? kMineLayer : KindOf(round, flight);
            waves.Flight(path, kind, std::max(lanes, kSquad / lanes * lanes),
                         flight == 0 ? fmt::format("round {}", round) : "");
        }
        if (const int turn = TurnOf(round, kFirstSubBossRound, kRoundsBetweenSubBosses); turn >= 0) {
            waves.Special(kSubBossCodes.at(static_cast<std::size_t>(turn) % kSubBossCodes.size()),
                          kSubBosses.Count(round));
        }
        if (const int turn = TurnOf(round, kFirstBossRound, kRoundsBetweenBosses); turn >= 0) {
            waves.Special(kFirstBoss + turn % kBosses, 1);
        }
    }
    return waves.Text();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string waves = EndlessWaves();
    if (argc == 1) {
        std::cout << waves;
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--check") {
        std::ifstream file(argv[2]);
        std::stringstream text;
        text << file.rdbuf();
        if (text.str() == waves) return 0;
        std::cerr << argv[2]
                  << " is not what endless-waves makes; write it again with `endless-waves > FILE`\n";
        return 1;
    }
    std::cerr << "usage: endless-waves [--check FILE]\n";
    return 2;
}
