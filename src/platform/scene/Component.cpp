/*
 * Moves a component between its states and calls the hook that goes with each change. Create comes
 * before Enable can act, and Enable and Disable pair up through live_, which also tells whether
 * the component may hold seats in the World's passes. Tasks are started and stopped through Step.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/tasks/Step.h"

namespace morvane {

Component::~Component() {
    StopTasks();
    if (live_) LeavePasses();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Disable();
    Enable();
}

TaskHandle Component::Run(Task task) {
    return Step::Start(*this, std::move(task));
}

void Component::StopTasks() {
    Step::StopAll(*this);
}

Task Component::CallAfter(float seconds, Callback<> call) {
    co_await Seconds(seconds);
    call();
}

Task Component::CallEvery(float firstDelay, float period, Callback<> call) {
    // Counted from the start, so that rounding to frames doesn't add up.
    for (double due = Time::Now() + firstDelay;; due += period) {
        // With a first delay of 0.5 and a period of 1, calls are due at 0.5, 1.5 and 2.5; one that
        // comes at 1.52 waits 0.98 for the next.
        co_await Seconds(static_cast<float>(due - Time::Now()));
        call();
    }
}

void Component::Create() {
    if (created_ || !object_->ActiveInScene()) return;
    // Set before the hook, so that a hook that switches the object again can't create it twice.
    created_ = true;
    Guarded(object_->Name(), [this] { OnCreate(); });
}

void Component::Enable() {
    if (live_ || !created_ || !enabled_ || !object_->ActiveInScene()) return;
    live_ = true;

    // Must keep the order of Pass, whose values index the seats.
    const std::array wanted{!started_, hooks_.fixedUpdate, hooks_.update, hooks_.animate};
    auto& passes = World::Current().passes_;
    for (std::size_t pass = 0; pass < kPassCount; ++pass) {
        if (wanted[pass]) passes[pass].Join(*this, seats_[pass]);
    }
    Guarded(object_->Name(), [this] { OnEnable(); });
}

void Component::Disable() {
    if (!live_ || (enabled_ && object_->ActiveInScene())) return;
    live_ = false;
    LeavePasses();
    Guarded(object_->Name(), [this] { OnDisable(); });
}

void Component::LeavePasses() {
    auto& passes = World::Current().passes_;
    for (std::size_t pass = 0; pass < kPassCount; ++pass) passes[pass].Leave(seats_[pass]);
}

}  // namespace morvane
