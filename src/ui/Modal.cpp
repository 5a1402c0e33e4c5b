/*
 * Keeps the modals that are switched on in open_, in the order they were shown, and eases each one
 * in from OnAnimate. OnEnable appends and restarts the age; OnDisable removes the modal from
 * wherever it stands, so the back key reaches the latest one left.
 */
#include "ui/Modal.h"

#include "platform/animation/Ease.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Group.h"

namespace morvane {
namespace {

constexpr float kEntranceSeconds = 0.22f;
constexpr float kFirstScale = 0.85f;
constexpr float kFirstAlpha = 0.3f;

}  // namespace

Modal* Modal::Topmost() {
    return open_.empty() ? nullptr : open_.back().Get();
}

bool Modal::CloseTopmost() {
    const Modal* top = Topmost();
    if (top) top->back();
    return top != nullptr;
}

void Modal::OnEnable() {
    open_.emplace_back(this);
    age_ = 0.0f;
    // With a delay of 0.22 the share is -1 and the alpha 0, so nothing flashes up before the delay
    // ends.
    ShowEntrance(-delay / kEntranceSeconds);
}

void Modal::OnDisable() {
    std::erase(open_, this);
}

void Modal::OnAnimate() {
    if (age_ >= delay + kEntranceSeconds) return;
    // Not in OnEnable, where the parent may be walking its children.
    if (age_ == 0.0f) Object().BringToFront();
    // Taken before the age moves on, so the sound plays once, in the frame that crosses the delay,
    // even a delay of 0.
    const bool unseen = age_ <= delay;
    age_ += Time::UnscaledDelta();
    if (unseen && age_ > delay) Audio::Play("popup");
    ShowEntrance(std::min((age_ - delay) / kEntranceSeconds, 1.0f));
}

void Modal::ShowEntrance(float share) {
    // The doubled share brings the alpha to 1 halfway, at 0.11 seconds, while the content is still
    // growing.
    Object().Get<Group>().alpha = share < 0.0f ? 0.0f : Lerp(kFirstAlpha, 1.0f, share * 2.0f);
    if (content && share >= 0.0f)
        content->SetScale(kFirstScale + (1.0f - kFirstScale) * Eased(Ease::OutBack, share));
}

}  // namespace morvane
