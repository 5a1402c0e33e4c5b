// The real game, with no window. Only the engine's frames are measured, never the pilot's thinking.

#include <benchmark/benchmark.h>

#include "bench/Meter.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/Sortie.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"

namespace morvane {
namespace {

constexpr double kMegabyte = 1 << 20;
constexpr float kLongestBattle = 300.0f;
constexpr float kProofAgainstAnyHit = 1e6f;
constexpr int kPlentyOfItems = 99;

// Hides the log from the table of results.
const bool kQuiet = (Log::Show(Log::Level::Warning), true);

Sortie BestOf(std::int64_t craft, int level) {
    return {.level = level,
            .craft = static_cast<int>(craft),
            .craftLevel = MyPlaneController::kMaxLevel,
            .rank = Constants::kMaxRank};
}

// The time column is the processor's, of one launch.
void LaunchToMenu(benchmark::State& state) {
    for ([[maybe_unused]] auto each : state) {
        Driver game;
        game.WaitUntil([] { return Driver::Scene() == "Menu" && Driver::CanTap("fight"); }, "the menu");
        state.counters["frames"] = static_cast<double>(Time::Frame());
    }
}
BENCHMARK(LaunchToMenu)->Unit(benchmark::kMillisecond);

// Taking the last scene down, building the battle and running its first frame.
void BattleLoad(benchmark::State& state) {
    Driver game;
    const Sortie sortie = BestOf(Constants::kPlaneCount, Constants::kLevelCount);
    sortie.Equip(game);
    Meter meter;
    for ([[maybe_unused]] auto each : state) meter.Measure([&] { sortie.Enter(game); });
    state.counters["slowest_us"] = meter.Microseconds(1.0);
}
BENCHMARK(BattleLoad)->Unit(benchmark::kMillisecond);

// A frame of each craft's fullest fire into an empty sky, once its pools have grown.
void SteadyShooting(benchmark::State& state) {
    Driver game;
    BestOf(state.range(0), 2).Enter(game);
    StopWaves();
    game.Wait(60.0f);
    if (!MyPlaneController::instance->isFire) state.SkipWithError("the craft isn't firing");

    Meter meter;
    game.runFrame = [&](Engine& engine) { meter.Measure([&] { engine.Frame(); }); };
    for ([[maybe_unused]] auto each : state) game.Frame();
    state.counters["allocations"] = static_cast<double>(meter.Allocations());
}
BENCHMARK(SteadyShooting)
    ->DenseRange(1, Constants::kPlaneCount)
    ->Iterations(60 * Time::kFramesPerSecond)
    ->Unit(benchmark::kMicrosecond);

// The last level, to its end or for five minutes, with crew and missiles called whenever they are ready.
// The craft is kept alive.
void HeaviestFight(benchmark::State& state) {
    Driver game;
    const Sortie sortie = BestOf(state.range(0), Constants::kLevelCount);
    sortie.Enter(game);
    Constants::totalRocketClick = kPlentyOfItems;
    Constants::totalSupportClick = kPlentyOfItems;

    Meter meter;
    Renderer::Cost most;
    game.runFrame = [&](Engine& engine) {
        meter.Measure([&] { engine.Frame(); });
        MyPlaneController::instance->energy = MyPlaneController::instance->totalEnergy = kProofAgainstAnyHit;
        if (Time::Frame() % 10 != 0) return;
        const Renderer::Cost cost = Renderer::Measure();
        most.drawCalls = std::max(most.drawCalls, cost.drawCalls);
        most.textureBytes = std::max(most.textureBytes, cost.textureBytes);
    };
    Pilot pilot(Skill::Casual());
    for ([[maybe_unused]] auto each : state) {
        while (!Constants::won && Time::UnscaledNow() < kLongestBattle) {
            pilot.Fly(game, 2.0f);
            for (const char* item : {"rocket", "support"}) {
                if (Driver::CanTap(item)) game.Tap(item);
            }
        }
    }
    if (Constants::lose || Time::Scale() == 0.0f) state.SkipWithError("the fight was cut short");
    state.counters["median_us"] = meter.Microseconds(0.5);
    state.counters["p99_us"] = meter.Microseconds(0.99);
    state.counters["slowest_us"] = meter.Microseconds(1.0);
    state.counters["allocations"] = static_cast<double>(meter.Allocations());
    state.counters["items"] = 2 * kPlentyOfItems - Constants::totalRocketClick - Constants::totalSupportClick;
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["texture_mb"] = static_cast<double>(most.textureBytes) / kMegabyte;
}
BENCHMARK(HeaviestFight)->DenseRange(1, Constants::kPlaneCount)->Iterations(1)->Unit(benchmark::kMillisecond);

// The heap at the menu, after each round of the same ten battles in one run of the game.
void FiftyBattles(benchmark::State& state) {
    constexpr int kBattles = 50;
    constexpr int kRound = 10;
    Driver game;
    for ([[maybe_unused]] auto each : state) {
        for (int battle = 1; battle <= kBattles; ++battle) {
            const int turn = 1 + battle % kRound;
            BestOf(turn, 5 * turn + 3).Enter(game);
            Pilot pilot(Skill::Casual());
            Fight(game, pilot, kLongestBattle);
            Renderer::Measure();
            Scenes::Load("Menu");
            game.Until("Menu");
            if (battle % kRound == 0)
                state.counters[fmt::format("mb_after_{}", battle)] =
                    static_cast<double>(HeapBytes()) / kMegabyte;
        }
    }
}
BENCHMARK(FiftyBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace morvane
