#include "tutorial/HintHand.h"

#include "platform/widgets/Pointer.h"

namespace morvane {
namespace {

// Further right than this, the hand would leave the screen, so it reaches in from the other side.
constexpr float kTurnAtX = 150.0f;

}  // namespace

void HintHand::OnAnimate() {
    if (!target) return;
    const Vec2 centre = Pointer::CentreOf(*target);
    const Vec2 side{centre.x > kTurnAtX ? -1.0f : 1.0f, 1.0f};
    Object().SetScale(side);
    Object().SetPosition(centre + offset * side);
}

}  // namespace morvane
