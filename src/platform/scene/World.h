#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// Owns the tree of objects and runs the passes over its components. The engine drives it; game code
// goes through Scenes. There is one at a time.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() { return *current_; }

    // Above the objects kept across loads and the scene's own root.
    SceneObject& Root() const { return *root_; }
    SceneObject& SceneRoot() const { return *sceneRoot_; }
    bool Unloading() const { return unloading_; }

    void ReplaceScene(std::string name, const std::function<void(SceneObject&)>& build);

    // The passes of a frame. Each first wakes and starts what has been added since the last.
    void Start();
    void FixedUpdate();
    void Update();
    void Animate();
    void DeleteDestroyed();

    void PauseApplication(bool paused);
    void QuitApplication();

private:
    friend class Component;
    friend class SceneObject;

    void WakeNew();
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void Delete(SceneObject& object);
    void MoveOutKept(SceneObject& parent);
    // Every component that has been created, in the tree's order.
    static void ForCreated(SceneObject& object, const std::function<void(Component&)>& visit);

    static inline World* current_ = nullptr;

    std::array<Roster<Component>, Component::kPassCount> passes_;
    std::vector<Ref<SceneObject>> toWake_;
    std::vector<Ref<SceneObject>> toDelete_;
    std::unique_ptr<SceneObject> root_;
    SceneObject* sceneRoot_ = nullptr;
    bool unloading_ = false;
};

}  // namespace morvane
