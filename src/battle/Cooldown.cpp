/*
 * Counts a button's cooldown down by frame time and draws what is left as the mask's fill. The
 * mask's visibility is the running state itself, so hiding it elsewhere stops the count without
 * Tick returning true.
 */
#include "battle/Cooldown.h"

#include "platform/base/Time.h"
#include "platform/widgets/Image.h"

namespace morvane {
namespace {

constexpr float kEndFill = 0.02f;

}  // namespace

void Cooldown::Start(Image& mask, float seconds) {
    mask_ = mask;
    left_ = length_ = seconds;
    mask.fill = 1.0f;
    mask.Object().SetActive(true);
}

bool Cooldown::Running() const {
    return mask_ && mask_->Object().Active();
}

bool Cooldown::Tick() {
    if (!Running()) return false;
    left_ -= Time::Delta();
    // A length of zero gives an empty mask, which ends at the first tick, instead of a division by
    // zero.
    mask_->fill = length_ > 0.0f ? left_ / length_ : 0.0f;
    // A 10-second cooldown ends once less than 0.2 seconds are left, as 0.2 / 10 is 0.02.
    if (mask_->fill >= kEndFill) return false;
    mask_->Object().SetActive(false);
    return true;
}

}  // namespace morvane
