/*
 * Runs the timers that outlast a scene and fills the panel shown when the player lacks something.
 * OnStart restores what is left of double gold, then OnUpdate steps the online gift, the free spin
 * and, while it is on, double gold. Their state lives in ParaSocial and Constants, not in the
 * component, so the helpers need no instance. Menu texts are looked up again at each step and
 * passed over when the menu is not there.
 */
#include "online/SocialController.h"

#include <algorithm>

#include "battle/BattleFlow.h"
#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "core/DateTimeUtil.h"
#include "core/Duration.h"
#include "core/TimeAway.h"
#include "core/Truncated.h"
#include "menus/MenuEventListener.h"
#include "menus/SelectLevelControl.h"
#include "online/LoadingSocial.h"
#include "online/ParaSocial.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/PlainText.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/SpinWheel.h"
#include "services/KESHAdsManager.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr int kVideoEnergy = 5;
constexpr int kLeastPackedScore = 999;
constexpr int kPackedScoreUnit = 10000;

// One row for each kind of shortfall. The members are pointers to members, so the constant table
// holds no amounts itself: SetInfoEnough reads them from the controller when the panel is filled.
struct Shortage {
    int type;
    int SocialController::*amount;
    Sprite SocialController::*picture;
    // The largest amount that still offers the video, itself included: 14 energies show the
    // button, 15 hide it.
    int mostForVideo;
    std::string_view plural;
    std::string_view package;
};

constexpr Shortage kShortages[] = {
    {RewardedAdsType::ENERGY_ENOUGH, &SocialController::energyEnough, &SocialController::spriteEnergy, 14,
     "ENERGIES", "ENERGIES"},
    {RewardedAdsType::GOLD_ENOUGH, &SocialController::goldEnough, &SocialController::spriteGold, 2999, "GOLD",
     "GOLD"},
    {RewardedAdsType::CRYSTAL_ENOUGH, &SocialController::crystalEnough, &SocialController::spriteCrystal, 9,
     "CRYSTALS", "CRYSTAL"},
};

// One of the menu's texts, or null outside the menu.
Text* MenuText(Ref<Text> MenuEventListener::*text) {
    const MenuEventListener* menu = MenuEventListener::instance.Get();
    return menu ? (menu->*text).Get() : nullptr;
}

// The wait counts only while the player has no spin left. Passing 600 seconds grants one and sets
// the count back to zero, so the next wait starts from the beginning.
void CountFreeSpin() {
    if (Constants::GetCountSpin() <= 0 && ParaSocial::timeCountNowSpin > ParaSocial::TIME_SPIN) {
        ParaSocial::timeCountNowSpin = 0.0f;
        Constants::AddCountSpin(1);
        if (MenuEventListener::instance) MenuEventListener::instance->UpdateTextSpin();
        if (SpinWheel::instance) SpinWheel::instance->UpdateText();
    }
    // Read again after the grant, so that a spin just added stops the count and blanks the text in
    // the same frame.
    const bool counting = Constants::GetCountSpin() <= 0;
    if (counting) ParaSocial::timeCountNowSpin += Time::Delta();
    if (Text* text = MenuText(&MenuEventListener::txtTimeSpin)) {
        text->SetText(
            counting ? SocialController::Countdown(ParaSocial::TIME_SPIN, ParaSocial::timeCountNowSpin) : "");
    }
}

// Clears the stored time along with the live one; otherwise the next start would take up an old
// remainder. With the flag down, OnUpdate no longer calls CountDoubleGold.
void EndDoubleGold() {
    Constants::isX2Coin = false;
    Constants::currentTimeX2Coin = 0.0f;
    Constants::SetTimeX2Coin(0.0f);
}

// Double gold also runs down while the game is closed, for the time away as TimeAway counts it.
void ResumeDoubleGold() {
    Constants::currentTimeX2Coin = Constants::GetTimeX2Coin();
    const auto savedAt = ParseNumber<std::int64_t>(Settings::GetString(Constants::TIME_SAVE_X2_COIN));
    // Without a readable save time the absence cannot be measured, so double gold is not switched
    // on.
    if (Constants::currentTimeX2Coin <= 0.0f || !savedAt) return;

    constexpr std::int64_t kTick = DateTimeUtil::kTicksPerMillisecond;
    const std::int64_t away = TimeAway::Elapsed(*savedAt / kTick, DateTimeUtil::LocalTicks() / kTick);
    // With 90 seconds left, an absence of 30000 milliseconds leaves 60. The division is done in
    // double because a float holds each whole millisecond only up to 16777216, less than five
    // hours.
    Constants::currentTimeX2Coin -= static_cast<float>(static_cast<double>(away) / 1000.0);
    // A remainder of exactly zero passes here and is ended by the first CountDoubleGold.
    if (Constants::currentTimeX2Coin < 0.0f) return EndDoubleGold();
    Constants::isX2Coin = true;
}

// The last subtraction may go below zero, so the end comes on the following frame. The running
// count stays in memory; from here the stored time is touched only at the end.
void CountDoubleGold() {
    if (Constants::currentTimeX2Coin <= 0.0f) return EndDoubleGold();
    Constants::currentTimeX2Coin -= Time::Delta();
}

}  // namespace

void SocialController::OnCreate() {
    ClaimPersistent(instance, *this);
}

void SocialController::OnStart() {
    ResumeDoubleGold();
}

void SocialController::OnUpdate() {
    SendGift();
    CountFreeSpin();
    if (Constants::isX2Coin) CountDoubleGold();
}

// A wait of 600 with 0.5 counted leaves 599.5, shown as "09:59".
std::string SocialController::Countdown(int wait, float counted) {
    return FormatMinutes(Truncated(static_cast<float>(wait) - counted));
}

// Works in two steps: count towards the current gift, then move on if it was paid. Moving on hangs
// on hasReceiveGift alone, not on the count, and leaves timeCountNow as it is.
void SocialController::SendGift() {
    int& gift = ParaSocial::giftNumberOfTime;
    // Read before the index moves, so a new gift's wait applies from the next call.
    const int wait = ParaSocial::TIME_GIFT.at(gift);
    if (ParaSocial::processCountTime && ParaSocial::timeCountNow < static_cast<float>(wait)) {
        ParaSocial::timeCountNow += Time::Delta();
        if (Text* text = MenuText(&MenuEventListener::txtTimeGift))
            text->SetText(Countdown(wait, ParaSocial::timeCountNow));
    }
    if (ParaSocial::hasReceiveGift) {
        ParaSocial::processCountTime = true;
        ParaSocial::sendGift = ParaSocial::hasReceiveGift = false;
        // Wraps from 5 back to 0, which keeps the index within TIME_GIFT; at() throws on one
        // outside it.
        gift = gift == ParaSocial::NUMBER_GIFT ? 0 : gift + 1;
    }
}

// The amount for this type must be set before the call, as the texts are written once from it. An
// unknown type leaves the panel as it was.
void SocialController::SetInfoEnough(int type) {
    const auto* shortage = std::ranges::find(kShortages, type, &Shortage::type);
    if (shortage == std::end(kShortages)) return;

    const int amount = this->*shortage->amount;
    imgItem->sprite = this->*shortage->picture;
    txtTitle->SetText(fmt::format("YOU NOT ENOUGH {}. GET IT NOW?", shortage->plural));
    txtPackage->SetText(fmt::format("{} {} PACKAGE", amount, shortage->package));
    txtGive->SetText(fmt::format("GIVE {}", amount));
    btnVideo->SetActive(amount <= shortage->mostForVideo);
}

void SocialController::ClickBuyVideo() {
    // Hidden first, so the panel goes away even when there is no ads manager.
    panelEnoughRecommend->SetActive(false);
    if (!KESHAdsManager::mIns) return;
    KESHAdsManager::mIns->mmmAdsRewardShow({this, [] {
                                                Constants::AddEnergy(kVideoEnergy);
                                                if (SelectLevelControl::instance)
                                                    SelectLevelControl::instance->UpdateText();
                                            }});
}

void SocialController::ClosePanelGetFullEnergy() {
    // A panel that is already closed ends it here, so a repeated call cannot leave the battle.
    if (!panelEnoughRecommend->Active()) return;
    panelEnoughRecommend->SetActive(false);
    if (!GamePlayEventListener::instance) return;
    // The pause panel's retry leads here too, and the menu must not open with time standing still.
    LeaveBattle(StringManager::SCENE_MENU);
}

void SocialController::OpenPanelLoading() {
    if (LoadingSocial::instance) LoadingSocial::instance->Object().SetActive(true);
}

void SocialController::ClosePanelLoading() {
    if (LoadingSocial::instance) LoadingSocial::instance->Object().SetActive(false);
}

int SocialController::GetBestScoreReal() {
    // The division drops the last four digits: 10101 gives 1, while 998 counts as no score.
    return ParaSocial::highScore < kLeastPackedScore ? -1 : ParaSocial::highScore / kPackedScoreUnit;
}

void SocialController::logingame(const LoginCallback& callback) {
    GamesPlatform& games = Outside::Games();
    // The callback is copied, since the caller's reference may be gone by the time sign-in
    // answers. The id and name are read only on success.
    const auto answer = [&games, callback](bool success) {
        callback(success, success ? games.PlayerId() : "", success ? games.PlayerName() : "");
    };
    // A signed-in player without an id goes through sign-in again. Otherwise the answer comes
    // before this method returns.
    if (games.IsSignedIn() && !games.PlayerId().empty()) return answer(true);
    games.SignIn({this, answer});
}

}  // namespace morvane
