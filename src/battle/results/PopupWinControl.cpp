#include "battle/results/PopupWinControl.h"

#include <algorithm>
#include <utility>

#include "battle/BattleEnd.h"
#include "battle/BattleMode.h"
#include "battle/results/QuestController.h"
#include "platform/animation/Animator.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr float kFirstStarDelay = 1.0f;
constexpr float kStarInterval = 0.4f;
constexpr float kShowTime = 2.0f;

}  // namespace

int PopupWinControl::StarsEarned(int starQuests, int questsMet, int revives) {
    switch (starQuests) {
        case 0: return std::max(1, StoredProgress::kMaxStars - revives);
        case 1: return 1 + (revives <= 1 ? 1 : 0) + questsMet;
        case 2: return 1 + questsMet;
        default: return 0;
    }
}

void PopupWinControl::OnCreate() {
    const int questsMet = BattleEnd::KeepsLevelRecord() ? JudgeQuests() : 0;
    stars_ = StarsEarned(starCanReceive, questsMet, IsTutorialLevel() ? 0 : Constants::countSaveMe.Value());
    if (BattleEnd::KeepsLevelRecord() && stars_ > 0) Constants::SaveLevelComplete(stars_);
}

void PopupWinControl::OnStart() {
    StopAllSound();
    Run(ActiveStar());
}

int PopupWinControl::JudgeQuests() {
    const Ref<QuestController> judge = QuestController::instance;
    if (!judge) return 0;
    int id = 0;
    for (const Quest& quest : judge->quest.listQuest) {
        judge->SaveQuest(++id, quest.detail);
        if (IsTutorialLevel()) break;
        if (quest.rewardInfo == "star") ++starCanReceive;
    }
    return judge->starReceived;
}

Task PopupWinControl::ActiveStar() {
    for (std::size_t i = 0; std::cmp_less(i, stars_); ++i) {
        co_await Seconds(i == 0 ? kFirstStarDelay : kStarInterval);
        star[i]->SetActive(true);
        fxStar[i]->SetActive(true);
    }
    co_await Seconds(kShowTime);
    Constants::countStar4Level = stars_;
    Constants::countStar += stars_;
    Object().Get<Animator>().Play("PopupWinClose");
}

}  // namespace morvane
