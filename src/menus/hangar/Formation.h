#pragma once

#include <array>
#include <string_view>

#include "platform/animation/Animator.h"

namespace morvane {

// The animators of a craft and its two escorts, which always act together.
struct Formation {
    // How long the flash of an upgrade lasts.
    static constexpr float kFlashSeconds = 0.45f;

    std::array<Ref<Animator>, 3> animators;

    void Play(std::string_view state) const {
        for (const auto& animator : animators) animator->Play(state);
    }
    void SetBool(std::string_view name, bool value) const {
        for (const auto& animator : animators) animator->SetBool(name, value);
    }
    void SetTrigger(std::string_view name) const {
        for (const auto& animator : animators) animator->SetTrigger(name);
    }
    bool GetBool(std::string_view name) const { return animators.front()->GetBool(name); }
};

}  // namespace morvane
