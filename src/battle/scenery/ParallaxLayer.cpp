/*
 * Computes the scroll from the map's height instead of adding up steps, so the layer stops
 * whenever the map does.
 */
#include "battle/scenery/ParallaxLayer.h"

#include "battle/scenery/MapController.h"
#include "platform/render/ScrollingTexture.h"

namespace morvane {

void ParallaxLayer::OnAnimate() {
    const float travelled = -MapController::instance->Object().Position().y * depthFactor;
    if (texture) {
        texture->offset.y = glm::fract(travelled * kPixelsPerUnit / texture->sprite.Size().y);
    } else {
        // With a period of 10 and 13 units travelled, y is 5 - 3 = 2.
        Object().SetLocalPosition({Object().LocalPosition().x, period / 2.0f - std::fmod(travelled, period)});
    }
}

}  // namespace morvane
