#include "menus/hub/SoundSwitch.h"

#include "platform/widgets/Toggle.h"
#include "ui/SoundController.h"

namespace morvane {

void SoundSwitch::OnCreate() {
    Object().Get<Toggle>().changed.Connect(this, [](bool) {
        SoundController::instance->mmmBtnSound();
        // A game that was launched silent has not started its music yet.
        SoundController::instance->PlaySound(SoundController::kMenuMusic);
    });
}

void SoundSwitch::OnEnable() {
    Object().Get<Toggle>().Show(SoundController::instance->isAudio);
}

}  // namespace morvane
