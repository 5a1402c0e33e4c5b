/*
 * Draws one ranking record, whose own typeRank, not the view's, chooses between standing and
 * wealth, and plays the view's opening and closing animations.
 */
#include "online/lobby/RankControl.h"

#include <fmt/format.h>

#include "online/social/Profile.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {

void RankItemControl::initData(int position) {
    place.Show(position);
    ShowPlain(*name, data->displayname);
    SetShown(standing, data->typeRank != kRankByMoney);
    SetShown(wealth, data->typeRank == kRankByMoney);
    // For the money ranking this falls to the level text, which is hidden then.
    standing->SetText(data->typeRank == kRankByWins ? fmt::format("Win: {}", data->win)
                                                    : fmt::format("Level: {}", data->lelvel));
    money->SetNumber(data->money);
    crystal->SetNumber(data->crystal);
}

void RankControl::show(int type) {
    ani->Play("show");
    showTop(type);
}

void RankControl::hide() const {
    ani->Play("hide");
}

}  // namespace morvane
