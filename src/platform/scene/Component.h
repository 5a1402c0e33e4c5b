#pragma once

#include <array>
#include <functional>
#include <utility>

#include "platform/base/Callback.h"
#include "platform/base/Ref.h"
#include "platform/base/Roster.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tasks/Waits.h"

namespace morvane {

class Collider;

// One behaviour of an object. The scene fills its public fields; the engine calls its hooks.
// An exception that escapes a hook is logged as a fault and ends that call only.
class Component : public Tracked {
public:
    ~Component() override;

    // Not yet usable in a constructor.
    SceneObject& Object() const { return *object_; }

    // A disabled component gets no per-frame hooks; its tasks and its contacts go on.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable: enabled, on an object that is active in the scene.
    bool Live() const { return live_; }

    // Runs a task up to its first wait. It ends when the object is switched off or destroyed, and
    // doesn't begin on an object that is off.
    TaskHandle Run(Task task);
    // Timed calls are tasks too, in scaled time. `call` is a member function or any callable.
    template <class Function>
    TaskHandle After(float seconds, Function call) {
        return Run(CallAfter(seconds, Bind(std::move(call))));
    }
    template <class Function>
    TaskHandle Every(float firstDelay, float period, Function call) {
        return Run(CallEvery(firstDelay, period, Bind(std::move(call))));
    }
    void StopTasks();

    // At once, awake or not: when it is added, and when its object gets another parent.
    virtual void OnPlaced() {}
    // The first time the object is active in the scene. Where several objects wake together, all
    // are created before any is enabled.
    virtual void OnCreate() {}
    // Each time it is switched on.
    virtual void OnEnable() {}
    // Once, after its first OnEnable and before its first update.
    virtual void OnStart() {}
    // Before each physics step; there is none at time scale 0.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    // After the updates and the tasks: where tweens, rigs and particles advance.
    virtual void OnAnimate() {}
    // Each time it is switched off, also on the way to being destroyed (see Scenes::Unloading).
    virtual void OnDisable() {}
    // Only if it was created.
    virtual void OnDestroy() {}

    // A collider of this object meets `other`. Stay follows in each later step of the contact.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Step;
    friend class World;

    // The per-frame passes. A component sits only in those whose hook its class overrides.
    enum Pass { kStart, kFixedUpdate, kUpdate, kAnimate, kPassCount };

    template <class Owner, class Result>
    Callback<> Bind(Result (Owner::*method)()) {
        return {static_cast<Owner*>(this), method};
    }
    template <class Function>
    Callback<> Bind(Function function) {
        return {this, std::move(function)};
    }
    static Task CallAfter(float seconds, Callback<> call);
    static Task CallEvery(float firstDelay, float period, Callback<> call);

    // Each does nothing unless the change is due, so hooks may switch objects as they like.
    void Create();
    void Enable();
    void Disable();
    void LeavePasses();

    SceneObject* object_ = nullptr;
    Step* firstStep_ = nullptr;
    std::array<Roster<Component>::Seat, kPassCount> seats_;
    OverriddenHooks hooks_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
};

}  // namespace morvane
