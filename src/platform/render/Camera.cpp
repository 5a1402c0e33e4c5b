/*
 * Maps world units to logical pixels through the inverse transform of the camera enabled last.
 */
#include "platform/render/Camera.h"

namespace morvane {

Affine Camera::View() {
    const Affine toPixels = Affine::Of(Vec2(0.0f), 0.0f, Vec2(kPixelsPerUnit));
    return main ? toPixels * main->Object().WorldTransform().Inverse() : toPixels;
}

void Camera::OnEnable() {
    main = this;
}

void Camera::OnDisable() {
    // A camera enabled later may have taken over, and must stay.
    if (main == this) main = nullptr;
}

}  // namespace morvane
