/*
 * Keeps the table of scenes and at most one pending request, and turns that request into a scene
 * change. Load and LoadInBackground merely fill in the request through Ask. Each call of Advance
 * then runs one preparation, or waits until opening is allowed and the least time has passed, or
 * has the World swap the scenes.
 */
#include "platform/scene/Scenes.h"

#include <map>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/scene/World.h"

namespace morvane {
namespace {

struct Request {
    std::string name;
    const SceneDefinition* definition = nullptr;
    // Index of the next preparation to run; equal to the list's size when none is left.
    std::size_t prepared = 0;
    double opensAt = 0.0;
    bool mayOpen = true;
};

auto& definitions = PerRun<std::map<std::string, SceneDefinition, std::less<>>>();
auto& request = PerRun<std::optional<Request>>();
auto& currentName = PerRun<std::string>();
auto& loaded = PerRun<Signal<std::string_view>>();

void Ask(std::string_view name, bool prepare, bool mayOpen) {
    const auto found = definitions.find(name);
    if (found == definitions.end()) return Log::Fault("no scene \"{}\"", name);
    const SceneDefinition& definition = found->second;
    // A plain load starts with its preparations counted as done and an opening time of 0, so the
    // next Advance can open it. The pointer stays valid because map entries don't move when others
    // are added.
    request = Request{found->first, &definition, prepare ? 0 : definition.preparations.size(),
                      prepare ? Time::UnscaledNow() + definition.leastSeconds : 0.0, mayOpen};
}

SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        // An inactive child is skipped with everything below it. The search goes depth first, so a
        // match deep in one child wins over a later sibling.
        if (!child->ActiveInScene()) continue;
        if (child->Name() == name) return child.get();
        if (SceneObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Scenes::Register(std::string name, SceneDefinition definition) {
    definitions.insert_or_assign(std::move(name), std::move(definition));
}

void Scenes::Load(std::string_view name) {
    Ask(name, false, true);
}

void Scenes::LoadInBackground(std::string_view name, bool allowOpening) {
    Ask(name, true, allowOpening);
}

void Scenes::AllowOpening() {
    if (request) request->mayOpen = true;
}

bool Scenes::Loading() {
    return request.has_value();
}

float Scenes::Progress() {
    if (!request) return 1.0f;
    const SceneDefinition& definition = *request->definition;
    // Nothing left counts as complete, which also avoids dividing by zero for a scene without
    // preparations or least time. With 1 of 4 pieces done (0.25) and half the time gone (0.5), the
    // smaller share gives 0.9 * 0.25 = 0.225.
    const auto share = [](double left, double whole) { return left > 0 ? 1 - left / whole : 1; };
    const auto pieces = static_cast<double>(definition.preparations.size());
    const double done = std::min(share(pieces - static_cast<double>(request->prepared), pieces),
                                 share(request->opensAt - Time::UnscaledNow(), definition.leastSeconds));
    return kReadyProgress * static_cast<float>(done);
}

const std::string& Scenes::CurrentName() {
    return currentName;
}

SceneObject& Scenes::Root() {
    return World::Current().SceneRoot();
}

SceneObject* Scenes::Find(std::string_view name) {
    return FindActive(World::Current().Root(), name);
}

bool Scenes::Unloading() {
    return World::Current().Unloading();
}

Signal<std::string_view>& Scenes::Loaded() {
    return loaded;
}

void Scenes::Advance() {
    if (!request) return;
    const SceneDefinition& definition = *request->definition;
    if (request->prepared < definition.preparations.size()) {
        // The index moves on before the piece runs, so a piece that fails isn't repeated.
        // Returning here keeps the last piece and the opening in separate calls.
        return Guarded(request->name, definition.preparations[request->prepared++]);
    }
    if (!request->mayOpen || Time::UnscaledNow() < request->opensAt) return;

    // The request is emptied before the swap, so a load asked for by a hook, the build function or
    // a listener survives as the next request. `definition` refers to the map's entry and not to
    // the request, so it outlives this.
    const std::string name = std::exchange(request, std::nullopt)->name;
    World::Current().ReplaceScene(name, [&](SceneObject& root) {
        // Set only once the old scene is gone: its destroy hooks still see the old name, while the
        // build function sees the new one.
        currentName = name;
        definition.build(root);
    });
    Log::Debug("loaded the scene {}", name);
    Guarded(name, [&] { loaded.Emit(name); });
}

}  // namespace morvane
