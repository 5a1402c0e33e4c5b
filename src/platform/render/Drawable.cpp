/*
 * Settles depth and colour before a subclass draws: a canvas's depth wins over the drawable's own
 * layer and order.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Painter.h"

namespace morvane {

Depth Drawable::DepthIn(const DrawState& state) const {
    return state.depth.onCanvas ? state.depth : Depth{layer, false, order};
}

void Drawable::Paint(Painter& painter) const {
    if (color.a <= 0.0f) return;
    painter.Tint(color, additive);
    Draw(painter);
}

}  // namespace morvane
