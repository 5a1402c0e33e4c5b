/*
 * Moves an object between named animation states. OnAnimate counts the time in the state, takes
 * the first transition that is due and enters its target through Play, which runs that state's
 * `enter`. Bools and triggers share one set of names, where being present means true.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Log.h"

namespace morvane {

Animator& Animator::AddState(std::string name, Enter enter) {
    states_.push_back({std::move(name), std::move(enter)});
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    return *this;
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &NamedState::name);
    if (found == states_.end()) return Log::Fault("{}: no animation state \"{}\"", Object().Name(), state);
    current_ = static_cast<std::size_t>(found - states_.begin());
    if (Live()) EnterCurrent();
}

std::string_view Animator::State() const {
    return Live() && !states_.empty() ? std::string_view(states_[current_].name) : std::string_view();
}

void Animator::SetBool(std::string_view name, bool value) {
    // Leaving on an unchanged value also ensures that the `find` below succeeds, as erasing the
    // end iterator is undefined.
    if (value == GetBool(name)) return;
    if (value) {
        parameters_.emplace(name);
    } else {
        parameters_.erase(parameters_.find(name));
    }
}

void Animator::OnEnable() {
    if (!states_.empty()) EnterCurrent();
}

void Animator::OnAnimate() {
    timeInState_ += realTime ? Time::UnscaledDelta() : Time::Delta();
    const auto due = std::ranges::find_if(transitions_, [this](const Transition& next) { return Due(next); });
    if (due == transitions_.end()) return;
    // Cleared before Play, so that an `enter` which sets the same trigger again isn't undone.
    SetBool(due->trigger, false);
    Play(due->to);
}

void Animator::OnDisable() {
    parameters_.clear();
    current_ = 0;
}

bool Animator::Due(const Transition& transition) const {
    const auto holds = [this](const std::string& parameter, bool value) {
        return parameter.empty() || GetBool(parameter) == value;
    };
    // With an empty `from`, the target itself is left out, or the transition could come due every
    // frame and keep restarting it.
    const bool leavesThisState =
        transition.from.empty() ? transition.to != State() : transition.from == State();
    return leavesThisState && timeInState_ >= transition.after && holds(transition.ifSet, true) &&
           holds(transition.ifClear, false) && holds(transition.trigger, true);
}

void Animator::EnterCurrent() {
    // Entering the state that is already current starts its time over and runs `enter` again.
    timeInState_ = 0.0f;
    if (const Enter& enter = states_[current_].enter) enter(Object());
}

}  // namespace morvane
