#include "battle/results/PopupLoseControl.h"

#include "craft/MyPlaneController.h"
#include "platform/physics/Collider.h"
#include "ui/SoundController.h"

namespace morvane {

void PopupLoseControl::OnStart() {
    MyPlaneController::instance->colliderPlayer->SetEnabled(false);
    if (SoundController::instance) SoundController::instance->StopAllSound();
}

}  // namespace morvane
