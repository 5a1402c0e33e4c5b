#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace morvane {

// Looks at the world from its object, so moving that object shakes the picture; canvases stay still.
// With no camera the view is centred on the origin. "Screen" points are canvas coordinates: logical
// pixels from the centre, y up, as Input gives them.
class Camera : public Component {
public:
    // The one enabled last.
    static inline Ref<Camera> main;

    // Half of what it sees, in world units.
    static constexpr Vec2 kHalfSize{kScreenSize.x / 2.0f / kPixelsPerUnit,
                                    kScreenSize.y / 2.0f / kPixelsPerUnit};

    Color background = kBlack;

    static Vec2 ScreenToWorld(Vec2 point) { return View().Inverse().Point(point); }
    static Vec2 WorldToScreen(Vec2 point) { return View().Point(point); }
    // From the world to the screen.
    static Affine View();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace morvane
