/*
 * Sets the vertical offset to the fractional part of the cycles elapsed, so it wraps below 1.
 */
#include "battle/scenery/QuadControl.h"

#include "platform/render/ScrollingTexture.h"

namespace morvane {

void QuadControl::OnUpdate() {
    texture->offset = {0.0f, static_cast<float>(glm::fract((Time::Now() - loadTime_) * speed))};
}

}  // namespace morvane
