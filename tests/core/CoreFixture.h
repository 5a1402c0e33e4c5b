#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "core/Constants.h"
#include "platform/base/Clock.h"
#include "platform/base/PerRun.h"
#include "platform/net/HttpClient.h"
#include "platform/outside/Device.h"
#include "platform/outside/Outside.h"
#include "platform/scene/World.h"
#include "platform/storage/SaveFile.h"
#include "support/ScratchFolder.h"

namespace morvane {

// Runs of the game with nothing in them but a save, the outside services and what the test adds.
class CoreFixture : public testing::Test, public Tracked {
protected:
    struct GameRun {
        GameRun(const std::filesystem::path& folder, const ServiceConfig& config)
            : save(folder), outside(config, folder) {}

        SaveFile save;
        HttpClient http;
        OutsideServices outside;
        World world;
    };

    CoreFixture() {
        Clock::Start(Clock::Simulation{CivilTime{2027, 1, 4, 12}.Milliseconds()});
        Relaunch();
    }

    ~CoreFixture() override {
        run.reset();
        Device::Describe({});
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    // Quits, and starts again on the same save with the present `config` and `utcOffset`.
    void Relaunch(std::chrono::seconds away = {}) {
        if (run) run->world.QuitApplication();
        run.reset();
        ResetRunState();
        Clock::Start(Clock::Simulation{Clock::NowMilliseconds() + away.count() * 1000, utcOffset});
        run.emplace(folder.Path(), config);
    }

    // Adds a component on an object of its own, and starts it.
    template <class T>
    Ref<T> Add() {
        const Ref<T> component = run->world.SceneRoot().AddChild("subject").Add<T>();
        run->world.Start();
        return component;
    }

    void AwaitAnswers() {
        for (run->http.Poll(); run->http.Busy(); run->http.Poll()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        run->outside.Poll();
    }

    ScratchFolder folder;
    ServiceConfig config;
    std::chrono::hours utcOffset{0};
    std::optional<GameRun> run;
};

}  // namespace morvane
