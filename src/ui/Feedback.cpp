#include "ui/Feedback.h"

#include "ui/DialogSocial.h"
#include "ui/KESHNotify.h"
#include "ui/SoundController.h"

namespace morvane {

void ShowToast(std::string_view notice) {
    if (DialogSocial::instance) DialogSocial::instance->ShowDialog(notice);
}

void ShowMessage(std::string_view title, std::string_view message) {
    if (KESHNotify::mIns) KESHNotify::mIns->runNotifyShow(title, message, nullptr);
}

void PlayClick() {
    if (SoundController::instance) SoundController::instance->mmmButtonClick();
}

void PlayUpgradeSound() {
    if (SoundController::instance) SoundController::instance->mmmUpgradeSound();
}

}  // namespace morvane
