/*
 * Owns the object tree, wakes queued objects, runs the frame's hooks and deletes what was
 * destroyed. New objects wait in a queue until WakeNew refreshes them; Start then empties the
 * roster of components waiting for their start hook, and a pass calls its own hook only after
 * that. Hooks may add objects at nearly every step, so the queues are read until they run dry.
 */
#include "platform/scene/World.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace morvane {

// The loops in this file go by index, because hooks add to the very lists that are being read.
// NOLINTBEGIN(modernize-loop-convert)

World::World() : root_(new SceneObject("world", nullptr)) {
    if (current_) throw std::logic_error("there is a world already");
    // Set before objects are refreshed or added, so that code they run can already reach this
    // world through Current().
    current_ = this;
    root_->Refresh();
    sceneRoot_ = &root_->AddChild("scene");
    WakeNew();
}

World::~World() {
    unloading_ = true;
    // The hooks run while the tree is whole and Current() still answers; only then is the memory
    // freed and the pointer cleared.
    root_->SetActive(false);
    ForCreated(*root_, &Component::OnDestroy);
    root_.reset();
    current_ = nullptr;
}

void World::ReplaceScene(std::string name, const std::function<void(SceneObject&)>& build) {
    // Objects already marked for deletion go first, so that a kept one among them isn't carried
    // over. Kept objects must then leave the scene before it is switched off and deleted, or they
    // would go with it.
    DeleteDestroyed();
    MoveOutKept(*sceneRoot_);
    unloading_ = true;
    sceneRoot_->SetActive(false);
    Delete(*sceneRoot_);
    unloading_ = false;

    sceneRoot_ = &root_->AddChild(std::move(name));
    Guarded(sceneRoot_->Name(), [&] { build(*sceneRoot_); });
    WakeNew();
}

void World::MoveOutKept(SceneObject& parent) {
    // The index advances only past a child that stays, since moving one out shifts the next into
    // its place: with A, B, C and B kept, C is read at index 1 as well. A kept child takes its
    // whole subtree along.
    for (std::size_t i = 0; i < parent.children_.size();) {
        SceneObject& child = *parent.children_[i];
        if (child.kept_) {
            child.SetParent(*root_);
        } else {
            MoveOutKept(child);
            ++i;
        }
    }
}

void World::WakeNew() {
    // The size is read anew each turn, so objects queued by a waking hook wake in this same call.
    // One deleted meanwhile gives null and is skipped.
    for (std::size_t i = 0; i < toWake_.size(); ++i) {
        if (SceneObject* object = toWake_[i].Get()) {
            object->asleep_ = false;
            object->Refresh();
        }
    }
    toWake_.clear();
}

void World::Start() {
    auto& waiting = passes_[Component::kStart];
    // A start hook can add objects, so they are woken before each check, and their components
    // start before the pass goes on.
    for (WakeNew(); waiting.Size() > 0; WakeNew()) {
        waiting.ForEach([&waiting](Component& component) {
            // Leaves the roster before the hook runs, so a start hook that throws isn't called a
            // second time.
            waiting.Leave(component.seats_[Component::kStart]);
            component.started_ = true;
            Guarded(component.Object().Name(), [&] { component.OnStart(); });
        });
    }
}

void World::RunPass(Component::Pass pass, void (Component::*hook)()) {
    Start();
    passes_[pass].ForEach([hook](Component& component) {
        try {
            (component.*hook)();
        } catch (const std::exception& error) {
            Log::Fault("{}: {}", component.Object().Name(), error.what());
        }
    });
}

void World::FixedUpdate() {
    RunPass(Component::kFixedUpdate, &Component::OnFixedUpdate);
}
void World::Update() {
    RunPass(Component::kUpdate, &Component::OnUpdate);
}
void World::Animate() {
    RunPass(Component::kAnimate, &Component::OnAnimate);
}

void World::DeleteDestroyed() {
    Start();
    for (std::size_t i = 0; i < toDelete_.size(); ++i) {
        if (SceneObject* object = toDelete_[i].Get()) Delete(*object);
    }
    toDelete_.clear();
}

void World::Delete(SceneObject& object) {
    ForCreated(object, &Component::OnDestroy);
    // Detach hands over ownership, and the reset frees the object with its subtree, whose destroy
    // hooks have all been called by now.
    object.Detach().reset();
}

void World::PauseApplication(bool paused) {
    ForCreated(*root_, [paused](Component& component) {
        if (component.Object().ActiveInScene()) component.OnApplicationPause(paused);
    });
}

void World::QuitApplication() {
    // What a quit hook switches off goes with the scene, and not as part of play.
    unloading_ = true;
    ForCreated(*root_, [](Component& component) {
        if (component.Object().ActiveInScene()) component.OnApplicationQuit();
    });
}

void World::ForCreated(SceneObject& object, const std::function<void(Component&)>& visit) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // A component that was never created gets no hook. Each call is guarded by itself, so that
        // one failure doesn't keep the others from theirs.
        if (component.created_) Guarded(object.Name(), [&] { visit(component); });
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) ForCreated(*object.children_[i], visit);
}

// NOLINTEND(modernize-loop-convert)

}  // namespace morvane
