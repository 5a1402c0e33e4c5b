#pragma once

#include "platform/render/Visual.h"
#include "platform/widgets/Rect.h"

namespace morvane {

// Under a canvas, clips its object and everything below it to the object's Rect,
// for drawing and for the pointer.
class Mask final : public Visual {
public:
    // What a mask on `object` does.
    static void Clip(const SceneObject& object, DrawState& state) {
        if (const auto bounds = Rect::BoundsOf(object)) {
            state.clip = state.clip.Intersection(bounds->Transformed(state.view * object.WorldTransform()));
        }
    }

private:
    void Affect(DrawState& state) const override { Clip(Object(), state); }
};

}  // namespace morvane
