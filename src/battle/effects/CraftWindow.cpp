#include "battle/effects/CraftWindow.h"

#include <algorithm>

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Group.h"

namespace morvane {
namespace {

// From the button's centre to the craft's, in logical pixels.
constexpr float kClearWithin = 70.0f;
constexpr float kSolidBeyond = 105.0f;
constexpr float kClearAlpha = 0.3f;

}  // namespace

void CraftWindow::OnAnimate() {
    if (!MyPlaneController::instance) return;
    const Vec2 craft = MyPlaneController::instance->Object().Position() * kPixelsPerUnit;
    const float share =
        (glm::distance(craft, Object().Position()) - kClearWithin) / (kSolidBeyond - kClearWithin);
    // While the battle stands still, a hint may be pointing at the button.
    Object().GetOrAdd<Group>().alpha =
        Constants::isGamePaused ? 1.0f : Lerp(kClearAlpha, 1.0f, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace morvane
