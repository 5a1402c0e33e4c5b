#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {

// A running engine with an empty scene, a fresh save and a simulated clock, for tests that build their
// own few objects. A fault that the test hasn't taken from the log fails it. To play the real scenes,
// use Driver.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // A component on a new object of its own. It wakes with the next frame, or with Wake().
    template <class T, class... Args>
    static T& Make(Args&&... args) {
        return Scenes::Root().AddChild("object").Add<T>(std::forward<Args>(args)...);
    }
    // Creates, enables and starts all that is new, with no time passing.
    static void Wake();

    void Frames(int count = 1);
    void Wait(float seconds);
    // Quits, and starts again on the same save with `options` as they now stand.
    void Relaunch(double secondsAway = 0.0);

    TemporaryFolder dataFolder;
    EngineOptions options;
    std::optional<Engine> engine;
};

}  // namespace morvane
