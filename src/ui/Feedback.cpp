/*
 * Passes each request for feedback on to the service that handles it, and drops it when that
 * service is absent.
 */
#include "ui/Feedback.h"

#include "platform/audio/Audio.h"
#include "ui/DialogNoticeControl.h"
#include "ui/DialogSocial.h"
#include "ui/KESHNotify.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

void Toast(std::string_view notice, std::string_view sound) {
    // Returns before the sound as well, so a notice that can't be seen isn't heard either.
    if (!DialogSocial::instance) return;
    DialogSocial::instance->ShowDialog(notice);
    Audio::Play(sound);
}

}  // namespace

void ShowToast(std::string_view notice) {
    Toast(notice, "toast");
}

void ShowRefusal(std::string_view notice) {
    Toast(notice, "error");
}

void ShowMessage(std::string_view title, std::string_view message) {
    // Three arguments select the form with a single OK. A message or question already showing is
    // replaced.
    if (KESHNotify::mIns) KESHNotify::mIns->runNotifyShow(title, message, nullptr);
}

void ShowOutOfVideos() {
    // Uses the separate notice box, so a question open in KESHNotify keeps its text and callbacks.
    DialogNoticeControl::show("Free", "You have run out of times watch video");
}

void PlayClick() {
    if (SoundController::instance) SoundController::instance->mmmButtonClick();
}

void PlayUpgradeSound() {
    if (SoundController::instance) SoundController::instance->mmmUpgradeSound();
}

void StopAllSound() {
    if (SoundController::instance) SoundController::instance->StopAllSound();
}

}  // namespace morvane
