#include "ui/DialogSocial.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr float kSlideSeconds = 1.0f;
constexpr float kShownSeconds = 3.0f;

}  // namespace

void DialogSocial::OnCreate() {
    if (!instance) instance = this;
    positionTxt = bgDialog->LocalPosition();
}

void DialogSocial::ShowDialog(std::string_view notice) {
    disappearTxt.Stop();
    SetDefaultPos();
    bgDialog->SetActive(true);
    txtDialog->SetText(notice);
    // In real time, or a toast raised while the battle is paused would stay off the screen.
    tween::MoveLocalTo(*bgDialog, target->LocalPosition(), {.time = kSlideSeconds, .realTime = true});
    disappearTxt = After(kShownSeconds, &DialogSocial::Disappear);
}

void DialogSocial::SetDefaultPos() {
    tween::Stop(*bgDialog);
    bgDialog->SetLocalPosition(positionTxt);
}

void DialogSocial::Disappear() {
    bgDialog->SetActive(false);
    SetDefaultPos();
}

}  // namespace morvane
