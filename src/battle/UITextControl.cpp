/*
 * Keeps the battle header's texts up to date and pays bonuses for hit streaks. OnCreate subscribes
 * to the core signals: score and hit changes go straight to their texts, while added gold triggers
 * the streak check. OnStart fills in the starting values, and ShowLevel lays the level label out
 * for the battle's mode. The streak itself lives in Constants::hit, which this code reads and, at
 * the end of a round, sets back to zero.
 */
#include "battle/UITextControl.h"

#include <algorithm>
#include <array>

#include "battle/BattleEnd.h"
#include "battle/BattleFlow.h"
#include "battle/BattleMode.h"
#include "battle/BattleSettings.h"
#include "core/CoreSignals.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr int kFirstStreak = 10;
constexpr int kFirstBonus = 25;
// Keep the largest value last: back() marks the end of a round.
constexpr std::array kLaterStreaks{20, 30, 40, 60};
constexpr int kLaterBonus = 50;

constexpr float scaler = 1.6f;
constexpr float waitRestoreText = 0.1f;
constexpr float kHitRestScale = 0.9f;

constexpr Vec2 kEndlessLabel{15.5f, 3.9f};
constexpr Vec2 kEndlessCaption{-56.4f, 2.8f};
constexpr Vec2 kOutOfSight{-1000.0f, -1000.0f};

}  // namespace

void UITextControl::OnCreate() {
    instance = this;
    mGoldGetInGame->SetText("-----");
    hitTxt->Object().SetActive(false);

    CoreSignals::goldAdded.Connect(this, &UITextControl::CheckHitReward);
    CoreSignals::scoreChanged.Connect(this, &UITextControl::ShowScore);
    CoreSignals::hitChanged.Connect(this, &UITextControl::ShowHits);
}

void UITextControl::OnStart() {
    if (leftHand && rightHand && !IsTutorialLevel()) {
        const bool left = BattleSettings::ItemsOnLeft();
        leftHand->Object().Get<Image>().sprite = left ? activeControl : notActiveControl;
        rightHand->Object().Get<Image>().sprite = left ? notActiveControl : activeControl;
    }
    ShowLevel();
    ShowScore(0);
    hitTxt->SetNumber(Constants::hit);
    rocketTxt->SetNumber(Constants::totalRocketClick);
    supportTxt->SetNumber(Constants::totalSupportClick);
    shieldTxt->SetNumber(Constants::totalShieldClick);
}

void UITextControl::ShowLevel() {
    mLv->SetText(fmt::format("Lv.{}", Constants::currentLevel));
    // This label shows only in the campaign; levelTxt is handled separately and may be absent.
    mLv->Object().SetActive(IsCampaignBattle());
    if (!levelTxt) return;

    SceneObject& label = levelTxt->Object();
    if (IsEndlessBattle()) {
        levelTxt->SetText("Endless");
        label.SetLocalPosition(kEndlessLabel);
        // Relies on the caption being the second child of the label's parent.
        label.Parent()->Children()[1]->SetLocalPosition(kEndlessCaption);
    } else if (IsOnlineMatch()) {
        // Moving the parent takes the label and everything beside it off the screen while leaving
        // them active.
        label.Parent()->SetLocalPosition(kOutOfSight);
    } else {
        levelTxt->SetNumber(Constants::currentLevel);
    }
}

void UITextControl::ShowScore(int score) {
    scoreTxt->SetText(Constants::FormatScore(score));
}

void UITextControl::ShowHits(int hits) {
    hitTxt->SetNumber(hits);
}

// The streak is compared only when gold is added, so a value passed in between pays nothing. At 10
// the first bonus of 25 is paid. At 20 the later bonus of 50 follows and counter2 is set, so 30,
// 40 and 60 add nothing; had 20 been passed unseen, 30 would pay instead. At 61 or more both flags
// and the streak start over.
void UITextControl::CheckHitReward() {
    const int streak = Constants::hit;
    if (streak == kFirstStreak) PayStreak(counter1, kFirstBonus);
    if (std::ranges::count(kLaterStreaks, streak) > 0) PayStreak(counter2, kLaterBonus);
    if (streak > kLaterStreaks.back()) {
        counter1 = counter2 = false;
        Constants::hit = 0;
        Run(Pulse());
    }
}

void UITextControl::PayStreak(bool& paid, int bonus) {
    if (paid) return;
    // Gold can be added several times while the streak stands at the same value; the flag keeps
    // the bonus to one payment.
    paid = true;
    Constants::AddScore(bonus);
    Run(Pulse());
}

Task UITextControl::Pulse() {
    hitTxt->Object().SetScale(scaler);
    scoreTxt->Object().SetScale(scaler);
    co_await Seconds(waitRestoreText);
    hitTxt->Object().SetScale(kHitRestScale);
    scoreTxt->Object().SetScale(1.0f);
}

void UITextControl::CloseTipUpgrade() {
    panelTipUpgrade->SetActive(false);
}

void UITextControl::GoUpgrade() {
    // Set before leaving, so that it is already in place when the menu opens.
    Constants::isShowUpgrade = true;
    LeaveBattle(StringManager::SCENE_MENU);
}

void UITextControl::ClickWin() {
    BattleEnd::Win();
}

void UITextControl::ClickLose() {
    BattleEnd::Lose();
}

}  // namespace morvane
