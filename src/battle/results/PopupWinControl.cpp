/*
 * Works out the stars of a win and plays the panel that lights them one by one. The number shown
 * comes from the booking, read in OnCreate before ActiveStar needs it.
 */
#include "battle/results/PopupWinControl.h"

#include <algorithm>
#include <utility>

#include "battle/BattleEnd.h"
#include "core/Constants.h"
#include "platform/animation/Animator.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr float kFirstStarDelay = 1.0f;
constexpr float kStarInterval = 0.4f;
constexpr float kShowTime = 2.0f;

}  // namespace

int PopupWinControl::StarsEarned(int starQuests, int questsMet, int revives) {
    // Without star quests each revive costs a star, down to 1. With one, a first-time success and
    // one revive give 1 + 1 + 1 = 3, and two revives give 2. With two, revives do not matter.
    switch (starQuests) {
        case 0: return std::max(1, StoredProgress::kMaxStars - revives);
        case 1: return 1 + (revives <= 1 ? 1 : 0) + questsMet;
        case 2: return 1 + questsMet;
        default: return 0;
    }
}

void PopupWinControl::OnCreate() {
    stars_ = BattleEnd::Booked().stars;
}

void PopupWinControl::OnStart() {
    StopAllSound();
    Run(ActiveStar());
}

Task PopupWinControl::ActiveStar() {
    // The arrays hold kMaxStars entries, so stars_ must not exceed that. Three stars take 1 + 0.4
    // + 0.4 seconds, and the panel closes 2 seconds later.
    for (std::size_t i = 0; std::cmp_less(i, stars_); ++i) {
        co_await Seconds(i == 0 ? kFirstStarDelay : kStarInterval);
        star[i]->SetActive(true);
        fxStar[i]->SetActive(true);
    }
    co_await Seconds(kShowTime);
    // The totals change only after the show, just before the closing animation starts.
    Constants::countStar4Level = stars_;
    Constants::countStar += stars_;
    Object().Get<Animator>().Play("PopupWinClose");
}

}  // namespace morvane
