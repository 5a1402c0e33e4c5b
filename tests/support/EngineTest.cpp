/*
 * Gives each test its own engine and, at the end, fails the test for any fault still in the log.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace morvane {

EngineTest::EngineTest()
    : options{.assetFolder = Engine::DefaultAssetFolder(),
              .dataFolder = dataFolder.Path(),
              .simulatedClock = Clock::Simulation{CivilTime{2027, 1, 4, 12, 0, 0}.Milliseconds()}} {
    // Drops what earlier tests left behind.
    Log::TakeFaults();
    engine.emplace(options);
}

EngineTest::~EngineTest() {
    // Goes first, so that faults during shutdown count too.
    engine.reset();
    EXPECT_THAT(Log::TakeFaults(), ::testing::IsEmpty());
}

void EngineTest::Wake() {
    World::Current().Start();
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Frame();
}

void EngineTest::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

void EngineTest::Relaunch(double secondsAway) {
    // Read before the engine goes, so that time carries on from where the test had brought it.
    options.simulatedClock->startMilliseconds = Clock::NowMilliseconds() + std::llround(secondsAway * 1000.0);
    engine.reset();
    engine.emplace(options);
}

}  // namespace morvane
