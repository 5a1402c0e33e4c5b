/*
 * Steps an Engine frame by frame on a simulated clock and feeds it pointer, wheel and key input.
 * Waits and input alike come down to Frame, which turns faults that the game has logged into a
 * StepFailure. Names are looked up afresh in the current scene's tree by Named, on which Object,
 * IsActive and Reachable rest, so nothing found is kept from one frame to the next. Launch builds
 * the engine, and Relaunch replaces it on the same data folder.
 */
#include "driver/Driver.h"

#include <thread>

#include <fmt/format.h>

#include "platform/Application.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "scenes/Launch.h"
#include "tutorial/TutorialController.h"
#include "ui/SceneFading.h"

namespace morvane {
namespace {

// Rounds to the nearest frame, so less than half a frame's time gives none.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

// Searches depth first. A child that matches the path's first step is searched for the rest of it,
// any other for the whole path, which is how steps may skip levels: "shopPanel/close" finds a
// close at any depth below a shopPanel.
void CollectNamed(const SceneObject& parent, std::string_view path, std::vector<SceneObject*>& found) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        const bool matches = child->Name() == path.substr(0, slash) && !child->Destroyed();
        if (matches && slash == std::string_view::npos) found.push_back(child.get());
        CollectNamed(*child, matches && slash != std::string_view::npos ? path.substr(slash + 1) : path,
                     found);
    }
}

// The active ones first.
std::vector<SceneObject*> Named(std::string_view path) {
    std::vector<SceneObject*> found;
    CollectNamed(World::Current().Root(), path, found);
    // Stable, so the tree's order decides among equals. If the front one is inactive, all are,
    // which is what IsActive relies on.
    std::stable_partition(found.begin(), found.end(), std::mem_fn(&SceneObject::ActiveInScene));
    return found;
}

void FailOnFaults() {
    const std::vector<std::string> faults = Log::TakeFaults();
    if (!faults.empty()) throw StepFailure(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), launchedAt_(options_.now.Milliseconds()) {
    if (options_.dataFolder.empty()) options_.dataFolder = temporary_.emplace().Path();
    // Drops faults logged before this driver existed, which would otherwise fail its first frame.
    Log::TakeFaults();
    Launch();
}

void Driver::Launch() {
    engine_.emplace(EngineOptions{Engine::DefaultAssetFolder(), options_.dataFolder, options_.serviceConfig,
                                  options_.seed, Clock::Simulation{launchedAt_, options_.utcOffset},
                                  options_.device});
    sounds_->clear();
    // Connected before the first scene launches, so that its sounds are caught too. The names are
    // copied, since the view may not outlast the call.
    Audio::Started().Connect(Callback<std::string_view>::Unowned(
        [sounds = sounds_](std::string_view clip) { sounds->emplace_back(clip); }));
    if (!options_.firstRunHints) Settings::SetInt(TutorialController::kFirstRunKey, 1);
    scenes::Launch();
}

void Driver::Frame() {
    // After a quit no frame runs, yet the waits still count down, so WaitUntil ends in a failure
    // instead of hanging.
    if (HasQuit()) return;
    // A real peer answers in real time, so the game must not run its timeouts down meanwhile.
    if (engine_->AwaitsNetwork()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
    runFrame(*engine_);
    FailOnFaults();
}

void Driver::Wait(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Frame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float mostSeconds) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds costs no time.
    for (int left = FramesIn(mostSeconds); !condition(); --left) {
        if (left <= 0)
            throw StepFailure(fmt::format("waited {} s in vain for {} (in {})", mostSeconds, what, Scene()));
        Frame();
    }
}

void Driver::Until(std::string_view scene, float mostSeconds) {
    // A scene without a fader counts as faded in.
    const auto fading = [] { return SceneFading::Instance && SceneFading::Instance->Enabled(); };
    WaitUntil([&] { return Scene() == scene && !fading(); }, fmt::format("the scene {}", scene), mostSeconds);
}

void Driver::Tap(std::string_view name) {
    if (const SceneObject* object = Reachable(name)) return TapAt(Pointer::CentreOf(*object));
    // From here on nothing can be tapped; the rest finds out why, for the message.
    const SceneObject& object = Object(name);
    if (!object.ActiveInScene()) throw StepFailure(fmt::format("{} is hidden", name));
    const SceneObject* cover = Pointer::ObjectAt(Pointer::CentreOf(object));
    throw StepFailure(cover ? fmt::format("{} is covered by {}", name, cover->Name())
                            : fmt::format("{} is out of reach", name));
}

void Driver::TapWhenReady(std::string_view name, float mostSeconds) {
    constexpr float kStill = 1.0f;  // pixels a frame
    // Far off the screen, so that a first sighting never counts as still: the object must be
    // reachable in two successive looks, less than a pixel apart.
    const Vec2 kNowhere = 10.0f * kScreenSize;
    Vec2 last = kNowhere;
    // The break skips the frame, so the tap lands where the object was just measured. When time
    // runs out, Tap still tries, and names the obstacle if it fails.
    for (int left = FramesIn(mostSeconds); left > 0; --left, Frame()) {
        const SceneObject* object = Reachable(name);
        const Vec2 centre = object ? Pointer::CentreOf(*object) : kNowhere;
        if (!object) ScrollTowards(name);
        if (object && glm::distance(last, centre) < kStill) break;
        last = centre;
    }
    Tap(name);
}

void Driver::ScrollTowards(std::string_view name) {
    if (!IsActive(name)) return;
    const SceneObject& object = Object(name);
    const auto* view = object.FindInParents<ScrollView>();
    if (!view) return;
    const Vec2 middle = Pointer::CentreOf(view->Object());
    const Vec2 away = Pointer::CentreOf(object) - middle;
    Input::FeedMove(middle);
    // One notch a call, along the axis on which the object lies further off: 200 below and 30 to
    // the right gives -1, and so does 300 to the right and 20 above.
    Input::FeedWheel(std::copysign(1.0f, std::abs(away.y) > std::abs(away.x) ? away.y : -away.x));
}

void Driver::TapAt(Vec2 point) {
    // Press and release get a frame each, so that the game sees the pointer held down.
    Input::FeedPress(point);
    Frame();
    Input::FeedRelease(point);
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::FeedPress(from);
    Frame();
    // Even a drag of no length in time gets one move, and the last move lands exactly on the end
    // point.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Input::FeedRelease(to);
    Frame();
}

void Driver::Type(std::string_view text) {
    Input::FeedText(text);
    Frame();
}

void Driver::Back() {
    Input::FeedKey(Key::Back);
    Frame();
}

void Driver::Background(float seconds) {
    engine_->SetInBackground(true);
    Wait(seconds);
    engine_->SetInBackground(false);
    Frame();
}

void Driver::Relaunch(double secondsAway, const std::function<void()>& whileAway) {
    // Read while the old engine still runs, because the new one's clock starts from this time.
    launchedAt_ = Clock::NowMilliseconds() + std::llround(secondsAway * 1000.0);
    // Each launch gets its own random numbers, yet a whole run can be repeated from its first
    // seed.
    ++options_.seed;
    engine_.reset();
    // Comes after the reset, so that faults logged during the shutdown count as well.
    FailOnFaults();
    Launch();
    if (whileAway) whileAway();
}

bool Driver::HasQuit() {
    return Application::QuitAsked();
}

const std::string& Driver::Scene() {
    return Scenes::CurrentName();
}

std::vector<std::string> Driver::Texts() {
    std::vector<std::string> texts;
    for (const Text* text : Pointer::VisibleTexts()) texts.push_back(text->Layout().Plain());
    return texts;
}

std::vector<std::string> Driver::Buttons() {
    std::vector<std::string> names;
    for (const Button* button : Pointer::PressableButtons()) names.push_back(button->Object().Name());
    return names;
}

bool Driver::Shows(std::string_view text) {
    // The words must stand within a single text; they aren't sought across neighbouring ones.
    return std::ranges::any_of(
        Texts(), [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool Driver::IsActive(std::string_view name) {
    const auto found = Named(name);
    return !found.empty() && found.front()->ActiveInScene();
}

SceneObject& Driver::Object(std::string_view name) {
    const auto found = Named(name);
    if (found.empty()) throw StepFailure(fmt::format("there is no {} in {}", name, Scene()));
    return *found.front();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Renderer::SaveCapture(file);
    FailOnFaults();
}

SceneObject* Driver::Reachable(std::string_view name) {
    // Tries all that bear the name, so that a covered one doesn't hide another within reach.
    for (SceneObject* object : Named(name)) {
        if (object->ActiveInScene() && Pointer::Reaches(*object)) return object;
    }
    return nullptr;
}

}  // namespace morvane
