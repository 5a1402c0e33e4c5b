/*
 * Moves the background down 0.014 units a frame, except while the game is paused.
 */
#include "battle/scenery/MapController.h"

#include "core/Constants.h"

namespace morvane {
namespace {

constexpr Vec2 kStep{0.0f, -0.014f};

}  // namespace

void MapController::OnUpdate() {
    if (!Constants::isGamePaused) Object().Move(kStep);
}

}  // namespace morvane
