#pragma once

#include <type_traits>

#include "platform/base/Time.h"
#include "platform/tasks/Task.h"

namespace morvane {

// Something that a Task can await. Only EndOfFrame resumes within the frame that began the wait.
class Wait {
public:
    static bool await_ready() { return false; }
    void await_suspend(Task::Handle task);
    static void await_resume() {}

    virtual bool Over() { return true; }
    virtual bool AtEndOfFrame() const { return false; }

protected:
    // Keeps a wait of 0.1f seconds at six frames, although that float is a little over a tenth.
    static constexpr double kSlack = 1e-4;

    ~Wait() = default;
};

class NextFrame final : public Wait {};

// After this frame's tweens and animations.
class EndOfFrame final : public Wait {
public:
    bool AtEndOfFrame() const override { return true; }
};

// Scaled time, which stands still while the game is paused.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds) : end_(Time::Now() + seconds - kSlack) {}
    bool Over() override { return Time::Now() >= end_; }

private:
    double end_;
};

// Time that ignores the time scale.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds) : end_(Time::UnscaledNow() + seconds - kSlack) {}
    bool Over() override { return Time::UnscaledNow() >= end_; }

private:
    double end_;
};

// Asks once a frame, and doesn't wait at all if the condition already holds.
template <class Condition>
class Until final : public Wait {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys the captures of an awaited lambda twice: capture by reference");

public:
    explicit Until(Condition condition) : condition_(condition) {}
    bool await_ready() { return Over(); }
    bool Over() override { return static_cast<bool>(condition_()); }

private:
    Condition condition_;
};

}  // namespace morvane
