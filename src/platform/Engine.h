#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/base/Clock.h"
#include "platform/outside/Device.h"

namespace morvane {

// All that a run takes from outside: the same options and input give the same run.
struct EngineOptions {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::filesystem::path serviceConfig;  // empty for the data folder's services.json
    std::uint64_t seed = 1;
    std::optional<Clock::Simulation> simulatedClock;
    DeviceDescription device;
};

// One run of the game, with or without a window. It starts from fresh per-run state and an empty scene;
// destroying it is the application's quit. There is one at a time.
class Engine {
public:
    // Throws std::runtime_error, with one line for the player, when the game can't start.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The assets beside the running program, or where `make install` puts them.
    static std::filesystem::path DefaultAssetFolder();

    // All of a frame but its drawing.
    void Frame();

    // Frames go on in the background.
    void SetInBackground(bool inBackground);

    // Whether a request is out on the real network.
    bool AwaitsNetwork() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace morvane
