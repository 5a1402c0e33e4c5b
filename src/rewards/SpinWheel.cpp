/*
 * Runs the lucky wheel: a press draws a slot, spends a token and stores the prize, and OnUpdate
 * then turns the wheel frame by frame until the prize can be shown. The draw has to come before
 * ClickOkStart, because indexItem decides the prize that is kept and the angles steer the turn.
 * isRotate bars a second spin until the wheel stops, and the menu's isClick, set with it, keeps
 * SpinCancel from closing the wheel meanwhile. A finished video only adds a token; the player
 * still has to press for the spin.
 */
#include "rewards/SpinWheel.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Text.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"
#include "rewards/RewardShower.h"
#include "rewards/WheelPrizes.h"
#include "services/KESHAdsManager.h"
#include "ui/Feedback.h"
#include "ui/KESHNotify.h"
#include "ui/PopupManager.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr std::string_view kHintShownKey = "ShowHand";
constexpr float kFullTurns = 8 * 360.0f;
constexpr float kAcceleration = 0.04f;
constexpr float kGentleBraking = 0.015f;
constexpr float kGentleDegrees = 100.0f;

constexpr float kPointerKick = 22.0f;
constexpr float kPointerReturn = 0.75f;  // What is left of its swing after a frame.

}  // namespace

void SpinWheel::OnCreate() {
    instance = this;
    if (closeGetPlanePop) closeGetPlanePop->clicked.Connect(this, &SpinWheel::ClosePopupGetPlane);
    PopupManager::spinVideoWanted.Connect(this, &SpinWheel::ShowVideo);
}

void SpinWheel::OnStart() {
    Hide(disableButton);
    UpdateText();
    btnSpinCenter->clicked.Connect(this, &SpinWheel::SpinStart);
    if (Settings::GetInt(kHintShownKey) == 0) {
        Show(popupClose, bgHand, hand);
        // Marked as soon as it is shown, so the hint doesn't return on later visits.
        Settings::SetInt(kHintShownKey, 1);
    }
    ShowToast("GET 1 TIMES SPIN EVERY 10 MINUTES");
}

void SpinWheel::OnUpdate() {
    if (Input::KeyDown(Key::Space) && !KESHNotify::IsShowing()) SpinStart();
    if (isRotate) RunSpinWheel();
}

void SpinWheel::OnDisable() {
    Hide(disableButton);
}

// Needs a MenuEventListener in the scene, as its texts are written without a check.
void SpinWheel::UpdateText() {
    MenuEventListener& menu = *MenuEventListener::instance;
    const int tokens = Constants::GetCountSpin();
    menu.UpdateTextSpin();
    menu.txtTurn->SetText(tokens > 0 ? fmt::format("{} TURN", tokens) : "FREE");
}

void SpinWheel::SpinStart() {
    if (isRotate) return;
    Hide(bgHand);
    if (Constants::GetCountSpin() <= 0) {
        return PopupManager::instance->ShowPopup("MESSAGE", "DO YOU WANT WATCH VIDEO TO RECEIVE 1 SPIN",
                                                 TYPE_POPUP::WATCH_VIDEO);
    }
    Hide(hand);
    SetAngleSelectItem();
    ClickOkStart();
}

void SpinWheel::ClickOkStart() {
    // SpinStart has tested both already, but this method is public and can be called without it.
    if (isRotate || Constants::GetCountSpin() <= 0) return;
    Constants::AddCountSpin(-1);
    KeepPrize();
    UpdateText();
    Hide(popupOkStart);
    SetSpinning(true);
}

void SpinWheel::SetSpinning(bool spinning) {
    isRotate = MenuEventListener::instance->isClick = spinning;
    btnSpinCenter->Object().Get<Animator>().SetBool("isSpinning", spinning);
    SetShown(disableButton, spinning);
    SetShown(blackSpin, spinning);
}

// The wheel starts from 0, so the distance is the slot's own rotation plus eight turns. A slot at
// 90 degrees gives 2970, with part1 at 1980 and part2 at 990. Turning by -2970 leaves the wheel at
// -90, which brings that slot to the top. indexItem counts from 1, hence the subtraction.
void SpinWheel::SetAngleSelectItem() {
    indexItem = WheelSlotFor(Random::Value());
    spinControl->SetLocalRotation(0.0f);
    speed = 0.0f;
    totalAngle = groupItem[indexItem - 1]->LocalRotation() + kFullTurns;
    part1 = totalAngle * 2.0f / 3.0f;
    part2 = totalAngle / 3.0f;
}

// Moves one frame: faster over the first third, steady over the second, slower over the last. The
// spin ends on the frame after totalAngle drops below zero, so the wheel may come to rest a little
// past the slot's exact angle.
void SpinWheel::RunSpinWheel() {
    if (totalAngle < 0.0f) {
        CheckReward();
        return SetSpinning(false);
    }
    if (totalAngle >= part1) {
        speed += kAcceleration;
    } else if (totalAngle < part2) {
        // Braking eases off for the last 100 degrees so that some speed is left on arrival. A turn
        // of 2970 degrees peaks near 8.9 degrees a frame and arrives at about 2. Braking at the
        // full rate throughout would use up nearly all the speed just at the slot, and totalAngle
        // might not pass zero.
        speed -= totalAngle < kGentleDegrees ? kGentleBraking : kAcceleration;
    }
    spinControl->Rotate(-speed);
    totalAngle -= speed;
}

// In the same frame as the token. The menu's header is left as it was until the wheel stops.
void SpinWheel::KeepPrize() {
    ++KESHMissionWrapper::m0_Col_Spin;
    ++KESHAchievementWrapper::m5_Col_Spin;
    KESHMissionWrapper::isNoti();

    prize_ = kWheelPrizes[indexItem - 1].goods;
    // The craft is drawn now and kept in prize_, so the toast at the stop names the one whose
    // cards were stored.
    if (prize_.kind == Good::Cards) prize_.craft = Random::Range(0, Constants::kPlaneCount);
    Store(prize_);
}

void SpinWheel::CheckReward() {
    const WheelPrize& prize = kWheelPrizes[indexItem - 1];
    ShowGranted(prize_);
    MenuEventListener::instance->UpdateTxtCounter(0);

    // The format comes from the prize table at run time, hence fmt::runtime. A toast without a
    // placeholder ignores the craft's name.
    ShowToast(fmt::format(fmt::runtime(prize.toast), CraftName(prize_.craft)));
    Audio::Play(prize_.kind == Good::Nothing ? "error" : "wheel_win");
    RewardShower::Play(prize_, Pointer::CentreOf(*groupItem[indexItem - 1]));
    if (prize.celebrated) ShowAnew(successEff);
}

void SpinWheel::SpinCancel() {
    MenuEventListener& menu = *MenuEventListener::instance;
    if (menu.isClick) return;
    menu.isShowSpin = false;
    Hide(menu.luckyWheel, menu.panelTurn, menu.spinWheelObject);
    Show(menu.itemShop, menu.LastCanvas, menu.showCanvas);
}

void SpinWheel::ClosePopupGetPlane() {
    Hide(popupGetPlane);
}

void SpinWheel::ShowVideo() {
    if (KESHAdsManager::isAdsRewardReady()) {
        return KESHAdsManager::mIns->mmmAdsRewardShow({this, &SpinWheel::mmmVideoAdsComplete});
    }
    Hide(disableButton);
    ShowRefusal("FAILED TO LOAD VIDEO ! COME BACK LATER");
}

void SpinWheel::mmmVideoAdsComplete() {
    Constants::AddCountSpin(1);
    UpdateText();
    Hide(disableButton);
}

// The pointer loses a quarter of its swing each frame, from 22 to 16.5 to about 12.4 degrees,
// until a new sector kicks it back to 22. Rounding puts that change halfway between two multiples
// of kWheelSectorDegrees.
void NodeSpinWheel::OnAnimate() {
    Object().SetLocalRotation(Object().LocalRotation() * kPointerReturn);
    const int sector = static_cast<int>(std::lround(wheel->LocalRotation() / kWheelSectorDegrees));
    if (std::exchange(sector_, sector) == sector) return;
    Object().SetLocalRotation(kPointerKick);
    Audio::Play("wheel_tick");
}

}  // namespace morvane
