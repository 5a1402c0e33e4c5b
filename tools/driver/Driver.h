#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TemporaryFolder.h"

namespace morvane {

// A step that couldn't be done, or a fault that the game logged meanwhile.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::filesystem::path dataFolder;  // empty for a fresh temporary one
    std::filesystem::path serviceConfig;
    std::uint64_t seed = 1;
    CivilTime now{2027, 1, 4, 12, 0, 0};  // UTC
    std::chrono::minutes utcOffset{0};
    DeviceDescription device;
    bool firstRunHints = false;  // otherwise the save says that the menu's tutorial has been seen
};

// Plays the real game with no window, on a simulated clock, through the pointer and the keys alone.
// No frame has run when it is made, so Settings can still be filled for the launch.
//
// A name is an object's, or a path such as "shopPanel/close" whose steps may skip levels. Points are
// canvas coordinates. Whatever fails throws StepFailure.
class Driver {
public:
    explicit Driver(DriverOptions options = {});

    // --- Time ---

    // Runs each of the engine's frames. Replace it to time them, or to look at the game between them.
    std::function<void(Engine&)> runFrame = &Engine::Frame;

    void Frame();
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float mostSeconds = 30.0f);
    // Until that scene is loaded and has faded in.
    void Until(std::string_view scene, float mostSeconds = 30.0f);

    // --- Input ---

    // Fails if the object is hidden or covered.
    void Tap(std::string_view name);
    // As a player would: waits for it to show and come to rest, scrolling to it if need be.
    void TapWhenReady(std::string_view name, float mostSeconds = 10.0f);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Type(std::string_view text);
    void Back();

    // --- The application ---

    // Loses the focus for that long.
    void Background(float seconds);
    // Quits, and launches again on the same save; `whileAway` may change it before the first frame.
    void Relaunch(double secondsAway = 0.0, const std::function<void()>& whileAway = {});
    // The game has asked to quit; only Relaunch makes sense now.
    static bool HasQuit();
    const std::filesystem::path& DataFolder() const { return options_.dataFolder; }

    // --- Looking ---

    static const std::string& Scene();
    // The plain texts on the screen, and the names of the buttons that a press would reach.
    static std::vector<std::string> Texts();
    static std::vector<std::string> Buttons();
    // Whether some text on the screen contains this.
    static bool Shows(std::string_view text);
    static bool CanTap(std::string_view name) { return Reachable(name) != nullptr; }
    static bool IsActive(std::string_view name);
    // Prefers an active object to one that is switched off.
    static SceneObject& Object(std::string_view name);
    static void Shot(const std::filesystem::path& file);
    // The effects and tracks that have begun to sound since the last launch or the last call, in order.
    std::vector<std::string> TakeSounds() { return std::exchange(*sounds_, {}); }

private:
    static SceneObject* Reachable(std::string_view name);
    void Launch();
    static void ScrollTowards(std::string_view name);

    std::optional<TemporaryFolder> temporary_;
    DriverOptions options_;
    std::int64_t launchedAt_;
    // Shared with the listener, which the audio keeps until the next launch resets it.
    std::shared_ptr<std::vector<std::string>> sounds_ = std::make_shared<std::vector<std::string>>();
    std::optional<Engine> engine_;
};

}  // namespace morvane
