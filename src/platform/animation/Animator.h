#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// An animation state machine. The scene says what each state looks like and how states follow one
// another; components only name states, bools and triggers.
//
//     animator.AddState("idle", [](SceneObject& o) { o.Get<Rig>().Loop("idle"); })
//         .AddState("spin", [](SceneObject& o) { o.Get<Rig>().Loop("spin"); })
//         .AddTransition({.from = "idle", .to = "spin", .ifSet = "isSpinning"})
//         .AddTransition({.from = "spin", .to = "idle", .ifClear = "isSpinning"});
//
// It starts in its first state each time it is switched on, and forgets its parameters when switched off.
class Animator final : public Component {
public:
    using Enter = std::function<void(SceneObject&)>;

    // Taken when all of the conditions given hold. The first that is due wins, one a frame.
    struct Transition {
        std::string from;  // empty for any other state
        std::string to;
        std::string ifSet;    // a bool
        std::string ifClear;  // a bool
        std::string trigger;  // used up by the transition
        float after = 0.0f;   // seconds in the state
    };

    bool realTime = false;  // `after` ignores the time scale

    // `enter` starts the state's tweens or rig animation on the animator's object.
    Animator& AddState(std::string name, Enter enter = {});
    Animator& AddTransition(Transition transition);

    // Enters a state at once, or at the next switch-on. An unknown one is a fault.
    void Play(std::string_view state);
    // Empty while it is off.
    std::string_view State() const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return parameters_.contains(name); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    struct NamedState {
        std::string name;
        Enter enter;
    };

    bool Due(const Transition& transition) const;
    void EnterCurrent();

    std::vector<NamedState> states_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> parameters_;  // those that are set
    std::size_t current_ = 0;
    float timeInState_ = 0.0f;
};

}  // namespace morvane
