/*
 * Switches off the player's collider and stops all sound as soon as the panel starts.
 */
#include "battle/results/PopupLoseControl.h"

#include "craft/MyPlaneController.h"
#include "platform/physics/Collider.h"
#include "ui/Feedback.h"

namespace morvane {

void PopupLoseControl::OnStart() {
    MyPlaneController::instance->colliderPlayer->SetEnabled(false);
    StopAllSound();
}

}  // namespace morvane
