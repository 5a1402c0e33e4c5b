/*
 * Runs coroutines for components and resumes them from two passes over one shared roster. Start
 * builds a step and runs it to its first wait; each wait calls Suspend, which records what to
 * resume and when, and a pass later calls Resume. A step is also linked into its owner's list, so
 * that StopAll can find it. Deleting the step destroys its task, and with it the coroutine's
 * frame.
 */
#include "platform/tasks/Step.h"

#include <memory_resource>

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace morvane {
namespace {

Roster<Step> steps;

// Every bullet starts a task, so their memory is recycled; but not where the sanitizer should see it.
std::pmr::memory_resource& Memory() {
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource();
#else
    // This pool takes no locks, so tasks and steps must be created and destroyed on one thread.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    return Memory().allocate(size);
}
void Task::promise_type::operator delete(void* frame, std::size_t size) {
    Memory().deallocate(frame, size);
}
void* Step::operator new(std::size_t size) {
    return Memory().allocate(size);
}
void Step::operator delete(void* step, std::size_t size) {
    Memory().deallocate(step, size);
}

void Wait::await_suspend(Task::Handle task) {
    task.promise().step->Suspend(*this, task);
}

void TaskHandle::Stop() const {
    if (step_) step_->Stop();
}

// `resumeAt_` is read from `task_`, so `task_` must stay declared before it. The coroutine starts
// suspended, and the first Resume enters its body.
Step::Step(Component& owner, Task task)
    : owner_(owner), nextOfOwner_(owner.firstStep_), task_(std::move(task)), resumeAt_(task_.handle_) {
    owner.firstStep_ = this;
    task_.handle_.promise().step = this;
    steps.Join(*this, seat_);
}

TaskHandle Step::Start(Component& owner, Task task) {
    if (!owner.Object().ActiveInScene()) return {};
    auto* step = new Step(owner, std::move(task));
    // Taken before Resume, which deletes the step if the task ends without waiting.
    const TaskHandle handle(step);
    step->Resume();
    return handle;
}

void Step::StopAll(Component& owner) {
    while (owner.firstStep_) owner.firstStep_->Stop();
}

void Step::ResumeDue() {
    steps.ForEach([](Step& step) {
        // A wait begun in this frame is left for a later one, even a NextFrame, whose Over() is
        // true at once.
        if (step.atEndOfFrame_ || step.waitingSince_ == Time::Frame()) return;
        try {
            if (!step.wait_->Over()) return;
        } catch (const std::exception& error) {
            Log::Fault("{}: {}", step.owner_.Object().Name(), error.what());
            return step.Stop();
        }
        step.Resume();
    });
}

void Step::ResumeAtEndOfFrame() {
    steps.ForEach([](Step& step) {
        if (step.atEndOfFrame_) step.Resume();
    });
}

// `at` may belong to a task nested inside `task_`. Resuming it directly continues the innermost
// coroutine, which hands control back to its caller when it ends.
void Step::Suspend(Wait& wait, std::coroutine_handle<> at) {
    wait_ = &wait;
    resumeAt_ = at;
    waitingSince_ = Time::Frame();
    atEndOfFrame_ = wait.AtEndOfFrame();
}

void Step::Resume() {
    running_ = true;
    resumeAt_.resume();
    running_ = false;

    // Rethrows, inside Guarded, an exception that the task kept when it ended.
    if (task_.handle_.done()) Guarded(owner_.Object().Name(), [this] { task_.await_resume(); });
    // An empty seat means Stop was called while the coroutine ran; with `running_` now false, this
    // call can delete the step.
    if (task_.handle_.done() || !seat_.Taken()) Stop();
}

void Step::Stop() {
    if (seat_.Taken()) Detach();
    // A running coroutine can't be destroyed; Resume comes back here at its next wait.
    if (!running_) delete this;
}

void Step::Detach() {
    Untrack();
    steps.Leave(seat_);
    // Following the links themselves treats the first step like any other. The step must be in the
    // list, as the loop has no other end.
    Step** link = &owner_.firstStep_;
    while (*link != this) link = &(*link)->nextOfOwner_;
    *link = nextOfOwner_;
}

}  // namespace morvane
