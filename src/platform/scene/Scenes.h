#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/scene/SceneObject.h"

namespace morvane {

struct SceneDefinition {
    // Makes the scene's objects under `root`. None of them wakes before it returns.
    std::function<void(SceneObject& root)> build;
    // Work that a background load does ahead, one piece a frame: loading an atlas, say.
    std::vector<std::function<void()>> preparations;
    // The least that a background load takes, so that the screen shown meanwhile is no mere flash.
    float leastSeconds = 0.0f;
};

// The scenes, by name. One is loaded at a time.
class Scenes {
public:
    // How far a background load gets while it isn't allowed to open.
    static constexpr float kReadyProgress = 0.9f;

    static void Register(std::string name, SceneDefinition definition);

    // Replaces the scene at the start of the next frame. A later request replaces an earlier one.
    static void Load(std::string_view name);
    // Prepares the scene over the next frames, and opens it once that is allowed.
    static void LoadInBackground(std::string_view name, bool allowOpening = true);
    static void AllowOpening();
    static bool Loading();
    // Of the load under way, from 0 to kReadyProgress; 1 when there is none.
    static float Progress();

    static const std::string& CurrentName();
    // The parent of the current scene's objects.
    static SceneObject& Root();
    // The first object of that name that is active, kept ones included; or null.
    static SceneObject* Find(std::string_view name);
    // True while the old scene's components are being disabled and destroyed.
    static bool Unloading();

    // After a scene has woken, before its start hooks.
    static Signal<std::string_view>& Loaded();

    // The engine's side: moves the load under way on by a frame.
    static void Advance();
};

}  // namespace morvane
