#pragma once

#include "platform/base/Ref.h"

namespace morvane {

class Step;

// Refers to a task that was started. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<Step> step) : step_(step) {}

    bool Running() const { return static_cast<bool>(step_); }
    // Harmless when the task has ended. A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<Step> step_;
};

}  // namespace morvane
