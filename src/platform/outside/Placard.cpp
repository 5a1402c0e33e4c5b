/*
 * Plays a countdown in place of an advert and reports its course through the AdvertEvents handed
 * to Show. OnUpdate counts the frames down and raises the reward when none are left; Close, by
 * button or back key, ends the showing at any point and raises `closed`.
 */
#include "platform/outside/Placard.h"

#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Persistent.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr int kFrames = static_cast<int>(Placard::kSeconds) * Time::kFramesPerSecond;

}  // namespace

void Placard::Show(AdvertFormat format, std::shared_ptr<AdvertEvents> events) {
    if (!instance || instance->Live()) return events->showFailed.Emit("the placard is not free");

    Placard& placard = *instance;
    placard.events_ = std::move(events);
    placard.rewards_ = format == AdvertFormat::Rewarded;
    placard.framesLeft_ = kFrames;
    placard.Refresh();
    placard.sheet->SetActive(true);
    placard.SetEnabled(true);
    Application::StandBehind(placard);
    placard.events_->opened.Emit();
    placard.events_->impression.Emit();
}

void Placard::OnCreate() {
    if (!ClaimPersistent(instance, *this)) return;
    closeButton->clicked.Connect(this, &Placard::Close);
    SetEnabled(false);
}

void Placard::OnUpdate() {
    if (framesLeft_ > 0) {
        --framesLeft_;
        Refresh();
        if (framesLeft_ == 0 && rewards_) events_->rewarded.Emit();
    }
    // Comes after the count, so that going back on the very last frame still earns the reward.
    if (Input::BackPressed()) Close();
}

void Placard::Refresh() {
    // Rounds up: the countdown starts at 5, and shows 1 until the last frame has passed.
    countdown->SetNumber((framesLeft_ + Time::kFramesPerSecond - 1) / Time::kFramesPerSecond);
    countdown->Object().SetActive(framesLeft_ > 0);
    progress->fill = 1.0f - static_cast<float>(framesLeft_) / kFrames;
    rewardPending->SetActive(rewards_ && framesLeft_ > 0);
    rewardEarned->SetActive(rewards_ && framesLeft_ == 0);
}

void Placard::Close() {
    sheet->SetActive(false);
    SetEnabled(false);
    // `events_` is emptied before the signal goes out, so a second Close raises nothing, and
    // events set by a listener that shows the next advert are not wiped. The local pointer keeps
    // the old ones alive meanwhile.
    if (const auto events = std::exchange(events_, nullptr)) events->closed.Emit();
}

}  // namespace morvane
