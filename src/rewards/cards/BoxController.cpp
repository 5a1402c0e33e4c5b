/*
 * Opens the card chests, free or for crystals, and shows the card drawn. Open starts a cooldown or
 * charges, then ShowBoxReward draws and grants. SetTime is where a cooldown starts, is replaced or
 * ends, which keeps the flag, the seconds and the task in step. The seconds are stored when the
 * window closes or the game pauses or quits, and resumed on return.
 */
#include "rewards/cards/BoxController.h"

#include "battle/results/CardDrop.h"
#include "core/Constants.h"
#include "core/Duration.h"
#include "core/tables/LoadJson.h"
#include "core/tables/NearestRow.h"
#include "menus/MenuEventListener.h"
#include "platform/base/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/Goods.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"
#include "rewards/cards/StoredCountdown.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// Access to one chest's running flag and its stored time, so that the same code serves both kinds.
struct Cooldown {
    int (*Running)();
    void (*SetRunning)(int);
    StoredCountdown time;
};

// In the order of TypeBox, whose values index this table.
constexpr BoxController::PerChest<Cooldown> kCooldowns{{
    {Constants::GetOpenCommonFree,
     Constants::SetOpenCommonFree,
     {"TimeCommonActiving", "TimeCommonCurrent", "TimeCommonClosedAt"}},
    {Constants::GetOpenRareFree,
     Constants::SetOpenRareFree,
     {"TimeRareActiving", "TimeRareCurrent", "TimeRareClosedAt"}},
}};
constexpr std::array kChests{TypeBox::COMMON, TypeBox::RARE};

const BoxDetail& Chest(int typeBox) {
    return NearestRow(LoadJson::instance->boxData.boxList, typeBox);
}

bool IsFree(int typeBox) {
    // The flag decides, not the counter, which is still 0 before a stored cooldown has been
    // resumed.
    return kCooldowns[typeBox].Running() == 0;
}

void ShowMenuButton(bool shown) {
    if (MenuEventListener::instance) SetShown(MenuEventListener::instance->btnBox, shown);
}

}  // namespace

void BoxController::OnCreate() {
    instance = this;
    btnGetCommon->clicked.Connect(this, &BoxController::ClickGetCommon);
    btnGetRare->clicked.Connect(this, &BoxController::ClickGetRare);
    btnClose->clicked.Connect(this, &BoxController::ClickClose);
    btnAccept->clicked.Connect(this, &BoxController::ClickAccept);
    for (const int typeBox : kChests) {
        txtName[typeBox]->SetText(Chest(typeBox).name);
        txtDescription[typeBox]->SetText(Chest(typeBox).description);
        txtCost[typeBox]->SetNumber(Chest(typeBox).cost);
    }
}

void BoxController::OnEnable() {
    ShowMenuButton(false);
    CheckActiveFree();
}

void BoxController::OnDisable() {
    ShowMenuButton(true);
    SetTimeWhenCloseBox();
    // Puts away a reward still on show, so the next opening does not begin with it.
    ClickAccept();
}

void BoxController::OnApplicationPause(bool paused) {
    paused ? SetTimeWhenCloseBox() : CheckActiveFree();
}

void BoxController::ClickAccept() {
    Hide(panelRewardSingle, panelReward);
}

void BoxController::ClickClose() {
    if (MenuEventListener::instance) MenuEventListener::instance->CheckItemContent();
    Object().SetActive(false);
}

void BoxController::Open(int typeBox) {
    if (IsFree(typeBox)) {
        // Stored at once, so the cooldown is on record even if the window is never closed
        // properly.
        kCooldowns[typeBox].time.Store(Chest(typeBox).timeReload);
        SetTime(typeBox, Chest(typeBox).timeReload);
    } else if (!Pay(Good::Crystals, Chest(typeBox).cost)) {
        // Leaves before any card is drawn or counted.
        return ShowRefusal("Not enough crystal to open box!");
    }
    ShowBoxReward(typeBox);
    ++KESHAchievementWrapper::m6_Col_Box;
    ++KESHMissionWrapper::m3_Col_Box;
    if (typeBox == TypeBox::RARE) KESHMissionWrapper::isNoti();
}

void BoxController::ShowBoxReward(int typeBox) {
    const BoxDetail& chest = Chest(typeBox);
    const int craft = DrawCraft(chest.rewardList);
    // A chest of 2 to 4 cards calls Range(2, 5). The sum saturates, so a numberMax at the top of
    // int does not overflow.
    const int count = Random::Range(chest.numberMin, SaturatingAdd(chest.numberMax, 1));
    Grant({Good::Cards, count, craft});

    txtTitleReward->SetText("REWARD");
    txtNameCard->SetText(CraftName(craft));
    txtNumberCard->SetNumber(count);
    imgCard->sprite = NearestRow(listSpriteCard, craft);
    Show(panelReward, panelRewardSingle, imgCard);
    // Last, so that listeners find the reward granted and on show.
    opened.Emit(typeBox);
}

void BoxController::SetTime(int typeBox, int seconds) {
    // The old task goes first, or two would take seconds off the same counter.
    countdown_[typeBox].Stop();
    timeCounter_[typeBox] = seconds;
    // Set before CheckActiveBuy, which reads the flag through IsFree.
    kCooldowns[typeBox].SetRunning(seconds > 0 ? 1 : 0);
    CheckActiveBuy();
    if (seconds > 0) countdown_[typeBox] = Run(CountDown(typeBox));
}

Task BoxController::CountDown(int typeBox) {
    while (timeCounter_[typeBox] > 0) {
        // The second is taken off before it is shown: 3661 first reads as 3660, and zero stays up
        // for a second before the chest becomes free.
        txtTime[typeBox]->SetText(FormatDuration(--timeCounter_[typeBox], "{:02}h {:02}m {:02}s"));
        co_await Seconds(1.0f);
    }
    SetTime(typeBox, 0);
}

void BoxController::CheckActiveBuy() {
    for (const int typeBox : kChests) {
        SetShown(typeBox == TypeBox::COMMON ? txtOpenCommon : txtOpenRare, IsFree(typeBox));
        SetShown(txtCost[typeBox], !IsFree(typeBox));
        SetShown(txtTime[typeBox], !IsFree(typeBox));
    }
}

void BoxController::CheckActiveFree() {
    // A free chest stays at 0. For the other, a Resume that returns 0 makes it free as well.
    for (const int typeBox : kChests)
        SetTime(typeBox, IsFree(typeBox) ? 0 : kCooldowns[typeBox].time.Resume());
}

void BoxController::SetTimeWhenCloseBox() const {
    for (const int typeBox : kChests) {
        // A free chest has no time to keep, so its stored one is left alone.
        if (!IsFree(typeBox)) kCooldowns[typeBox].time.Store(timeCounter_[typeBox]);
    }
}

}  // namespace morvane
