/*
 * Sets up one run of the game from its options, advances it a frame at a time and takes it down
 * again. The constructor checks the asset folder and loads the service config before it touches
 * any shared state, then sets the seed, the clocks and the folders, and builds the parts last.
 * Each frame takes in input and network replies, then updates either the whole world or the one
 * component the game stands behind. It ends by deleting what was destroyed and committing the
 * save.
 */
#include "platform/Engine.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/Application.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/outside/LocalLeaderboard.h"
#include "platform/outside/Outside.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Resources.h"
#include "platform/storage/SaveFile.h"
#include "platform/tasks/Step.h"
#include "platform/widgets/Pointer.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

// At a time scale of zero only the fixed update and physics are left out. Update, due steps and
// animation still run, so what counts unscaled time can go on moving.
void AdvanceGame(World& world) {
    Scenes::Advance();
    world.Start();
    if (Time::Scale() > 0.0f) {
        world.FixedUpdate();
        Physics::Step(Time::Delta());
    }
    world.Update();
    Step::ResumeDue();
    world.Animate();
    Step::ResumeAtEndOfFrame();
}

}  // namespace

// In the order they are needed; the world goes first, while its components can still save.
struct Engine::Parts {
    Parts(const EngineOptions& options, ServiceConfig config)
        : save(options.dataFolder), outside(std::move(config), options.dataFolder) {
        http.Serve(std::string(LocalLeaderboard::kOrigin),
                   std::make_shared<LocalLeaderboard>(options.dataFolder / "leaderboard.json"));
    }

    SaveFile save;
    HttpClient http;
    OutsideServices outside;
    World world;
};

Engine::Engine(const EngineOptions& options) {
    if (!fs::is_directory(options.assetFolder / "atlases")) {
        throw std::runtime_error(
            fmt::format("the game's assets are not in {}", options.assetFolder.string()));
    }
    ServiceConfig config = options.serviceConfig.empty() ? ServiceConfig::OfDataFolder(options.dataFolder)
                                                         : ServiceConfig::Load(options.serviceConfig);
    Random::Seed(options.seed);
    Clock::Start(options.simulatedClock);
    Time::Start();
    ResetRunState();
    Resources::SetRoot(options.assetFolder);
    DataFolder::SetRoot(options.dataFolder);
    Device::Describe(options.device);
    Renderer::Start(options.assetFolder);
    parts_ = std::make_unique<Parts>(options, std::move(config));
}

Engine::~Engine() {
    // Components hear of the quit while the save and the services still exist. Sound and renderer
    // close only after the reset has destroyed the components that may use them.
    parts_->world.QuitApplication();
    parts_.reset();
    Audio::Close();
    Renderer::Stop();
}

fs::path Engine::DefaultAssetFolder() {
    // The link names the running binary, so the working directory doesn't matter. For a program in
    // /usr/bin the prefix is /usr, and the second candidate is /usr/share/games/morvane.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path prefix = programFolder.parent_path();
    // cmake/Install.cmake puts them in share/games/morvane, where no save lives. Installs before it put them
    // in share/morvane, which can also be the data folder; they still start.
    for (const fs::path& folder :
         {programFolder / "assets", prefix / "share" / "games" / "morvane", prefix / "share" / "morvane"}) {
        if (fs::is_directory(folder / "atlases")) return folder;
    }
    // Nothing fitted. The path is returned all the same, and the constructor's check then names it
    // in its error.
    return programFolder / "assets";
}

void Engine::Frame() {
    // The step is a frame's nominal length, not a measured time. RunInWindow makes up for lateness
    // by calling Frame more often.
    Clock::Advance(1.0 / Time::kFramesPerSecond);
    Time::BeginFrame(Application::Front() != nullptr);

    Input::BeginFrame();
    Guarded("pointer", Pointer::Dispatch);
    parts_->http.Poll();
    parts_->outside.Poll();

    // Asked again rather than kept from the top of the frame, since a pointer handler or a reply
    // may have changed it in between.
    if (Component* front = Application::Front()) {
        Guarded(front->Object().Name(), [front] { front->OnUpdate(); });
    } else {
        AdvanceGame(parts_->world);
    }

    // Both branches come here once their updates have returned, so no component is deleted in the
    // middle of its own update.
    parts_->world.DeleteDestroyed();
    parts_->save.Commit();
}

void Engine::SetInBackground(bool inBackground) {
    // Losing the focus and then being minimised reports true twice, but sound and components are
    // told once.
    if (std::exchange(Application::inBackground_, inBackground) == inBackground) return;
    Audio::Suspend(inBackground);
    parts_->world.PauseApplication(inBackground);
    parts_->save.Commit();
}

bool Engine::AwaitsNetwork() const {
    return parts_->http.Busy();
}

}  // namespace morvane
