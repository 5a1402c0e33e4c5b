// The engine alone: pooled bullets that fly, hit and are fired again.

#include <benchmark/benchmark.h>

#include "bench/Meter.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/emitters/BulletField.h"
#include "platform/emitters/EmittedBullet.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {
namespace {

constexpr int kTargets = 60;
// With 60 targets this makes six rows.
constexpr int kTargetsInARow = 10;
constexpr int kWarmUpFrames = 600;

// Spends itself on a target. Whatever ends its flight, the gun hears of it.
class Round final : public Component {
public:
    // Both counters belong to the benchmark and are shared by all its rounds, so they must outlive
    // every round.
    Round(int& flying, int& hits) : flying_(flying), hits_(hits) {}

    void OnEnable() override { ++flying_; }
    void OnDisable() override { --flying_; }
    void OnContactBegin(Collider& /*other*/) override {
        ++hits_;
        // Switching the object off is what leads to OnDisable and lowers the count of rounds in
        // flight, so the hit itself doesn't touch that count.
        Object().SetActive(false);
    }

private:
    int& flying_;
    int& hits_;
};

class Sway final : public Component {
public:
    // The step is added to the current position and is at most 0.005 a frame either way.
    void OnUpdate() override {
        Object().SetPosition(Object().Position() + Vec2(0.005f * std::cos(Time::Now()), 0.0f));
    }
};

void AddTargets() {
    for (int index = 0; index < kTargets; ++index) {
        // Columns run from -2.25 to 2.25 and rows from 1.0 up to 3.5, above the heights that
        // rounds start from. Index 37 is column 7 of row 3, at (1.25, 2.5).
        const Vec2 place = Vec2(index % kTargetsInARow, index / kTargetsInARow) * 0.5f - Vec2(2.25f, -1.0f);
        SceneObject& target = Scenes::Root().AddChild("target", place);
        target.Add<Sway>();
        if (index % 2 == 0) {
            target.Add<CircleCollider>("targets", 0.2f);
        } else {
            target.Add<BoxCollider>("targets", Vec2(0.35f));
        }
    }
}

void MovingBullets(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // Declared before the engine, so they are destroyed after it and the references held by its
    // rounds stay valid.
    int flying = 0;
    int hits = 0;
    const TemporaryFolder folder;
    Engine engine({.assetFolder = Engine::DefaultAssetFolder(),
                   .dataFolder = folder.Path(),
                   .simulatedClock = Clock::Simulation{}});
    Physics::EnableContacts("bullets", "targets");
    Templates::Register("round", [&](SceneObject& parent) -> SceneObject& {
        SceneObject& round = parent.AddChild("round");
        round.Add<CircleCollider>("bullets", 0.05f);
        round.Add<Round>(flying, hits);
        return round;
    });
    AddTargets();
    auto& field = Scenes::Root().AddChild("field").Add<BulletField>();
    field.Reserve("round", count);
    engine.Frame();

    const auto frame = [&] {
        // The shortfall is read once, since `flying` changes as rounds are switched on. With 2,000
        // wanted and 1,970 in flight, 30 are launched before the frame runs.
        for (int missing = count - flying; missing > 0; --missing) {
            field.Take("round").Launch({Random::Range(-2.4f, 2.4f), Random::Range(-4.0f, 0.0f)},
                                       {.direction = {0.0f, 1.0f}, .speed = Random::Range(2.0f, 6.0f)});
        }
        engine.Frame();
    };
    for (int left = kWarmUpFrames; left > 0; --left) frame();

    Meter meter;
    // Drops the hits of the warm-up, so that the average covers measured frames only.
    hits = 0;
    for ([[maybe_unused]] auto each : state) meter.Measure(frame);
    state.counters["allocations"] = static_cast<double>(meter.Allocations());
    // Shown per iteration, so 25,000 hits over 1,000 frames read as 25; the allocations above are
    // a total.
    state.counters["hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(MovingBullets)->Arg(2'000)->Arg(10'000)->Iterations(1'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane
