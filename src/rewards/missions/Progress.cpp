/*
 * Formats a count against its target, and pays a claimed reward with a message.
 */
#include "rewards/missions/Progress.h"

#include <fmt/core.h>

#include "rewards/RewardShower.h"
#include "ui/Feedback.h"

namespace morvane {

std::string ProgressText(int count, int target) {
    // The count isn't capped, so 12 of 10 reads 12/10 in green.
    return fmt::format("<color={}>{}</color>/{}", count < target ? "red" : "green", count, target);
}

void PayClaim(int rewardType, int amount) {
    // Other reward types pay nothing and show no message.
    if (rewardType != 0 && rewardType != 1) return;
    const bool gold = rewardType == 0;
    Award({gold ? Good::Gold : Good::Crystals, amount});
    ShowToast(fmt::format("Receiced {} {} successful!", amount, gold ? "golds" : "crytals"));
}

}  // namespace morvane
