#pragma once

#include "platform/render/Visual.h"

namespace morvane {

// Fades or disables its object and everything below it as one.
class Group final : public Visual {
public:
    explicit Group(float groupAlpha = 1.0f) : alpha(groupAlpha) {}

    float alpha;
    bool interactable = true;   // False disables the controls within.
    bool blocksPointer = true;  // False lets presses through to what lies behind.

private:
    void Affect(DrawState& state) const override {
        state.tint.a *= alpha;
        state.interactable &= interactable;
        state.blocksPointer &= blocksPointer;
    }
};

}  // namespace morvane
