#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace morvane {

// Registers what ResetRunState does to one piece of static state.
void OnRunReset(std::function<void()> reset);

// Returns all per-run state to its initial values, as if the process had started anew.
void ResetRunState();

// Static state that lasts for one run of the game:
//
//     static inline int& score = PerRun<int>(0);
//
// A static Ref needs none of this, since it empties itself when its target goes.
template <class T, class... Args>
T& PerRun(Args... initial) {
    auto value = std::make_shared<T>(initial...);
    OnRunReset([value, initial...] {
        std::destroy_at(value.get());
        std::construct_at(value.get(), initial...);
    });
    return *value;
}

}  // namespace morvane
