#pragma once

#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/base/Roster.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace morvane {

class Component;
class Wait;

// A running task, and the scheduler of them all. A step deletes itself when it ends or is stopped.
class Step final : public Tracked {
public:
    // Runs the task up to its first wait.
    static TaskHandle Start(Component& owner, Task task);
    static void StopAll(Component& owner);

    // The frame's two passes.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    void Stop();
    void Suspend(Wait& wait, std::coroutine_handle<> at);

    static void* operator new(std::size_t size);
    static void operator delete(void* step, std::size_t size);

private:
    Step(Component& owner, Task task);

    void Resume();
    void Detach();

    Component& owner_;
    Step* nextOfOwner_;
    Task task_;
    std::coroutine_handle<> resumeAt_;
    Wait* wait_ = nullptr;
    std::int64_t waitingSince_ = 0;
    bool atEndOfFrame_ = false;
    bool running_ = false;
    Roster<Step>::Seat seat_;
};

}  // namespace morvane
