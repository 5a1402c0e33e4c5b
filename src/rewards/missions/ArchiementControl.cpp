/*
 * Fills a panel with one row for each achievement of a table and pays out those that are claimed.
 * A row's state comes from its progress first and from its stored claim after that, and both the
 * display and the claim ask StateOf. A claim stores its new state before it pays, then draws the
 * rows again.
 */
#include "rewards/missions/ArchiementControl.h"

#include "core/Constants.h"
#include "core/tables/LoadJsonAchievement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyMissionController.h"
#include "rewards/IndexedSetting.h"
#include "rewards/RewardShower.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// The claim settings hold these values as numbers, with 2 for claimed, so their order must stay as
// it is.
enum ClaimState { kNotDue, kClaimable, kClaimed };

constexpr IndexedSetting kClaimStates{"claim"};  // By row number.

const std::vector<Archievement>& Table() {
    return LoadJsonAchievement::instance->archiement.archiement;
}

int StateOf(int row) {
    // Table rows count from 0 and the claim settings from 1, so row 0 reads claim number 1.
    return Constants::GetAchievementProcess(row) < Table()[row].require ? kNotDue : kClaimStates.Get(row + 1);
}

}  // namespace

void ArchiementControl::OnStart() {
    btnClose->clicked.Connect(this, &ArchiementControl::ClosePopup);
    ClosePopup();
}

void ArchiementControl::ShowRows() {
    // The shorter of the table and the text list sets the end, so neither is read past its last
    // row.
    for (int row = 0; row < std::min(std::ssize(Table()), std::ssize(txtContent)); ++row) {
        const Archievement& feat = Table()[row];
        txtContent[row]->SetText(feat.name);
        txtReward[row]->SetText(fmt::format("Reward: {}", feat.reward));
        // Progress stops at the target on screen: 12 of 10 reads 10/10.
        txtProgress[row]->SetText(fmt::format(
            "{}/{}", std::min(Constants::GetAchievementProcess(row), feat.require), feat.require));
        SetShown(txtProgress[row], StateOf(row) != kClaimed);
        SetShown(claim[row], StateOf(row) == kClaimable);
        SetShown(complete[row], StateOf(row) == kClaimed);
    }
    if (txtCrystal) txtCrystal->SetNumber(Constants::GetCrystal());
}

void ArchiementControl::ClickClaim(int id) {
    // The range is checked first because StateOf indexes the table with id - 1. A second click on
    // a claimed row ends here too.
    if (id < 1 || id > std::ssize(Table()) || StateOf(id - 1) != kClaimable) return;
    ++Constants::achievementRewardGetToday;
    RefreshDailyMissions();
    kClaimStates.Set(id, kClaimed);
    Award({Good::Crystals, Table()[id - 1].reward});
    --Constants::countNotifiAchievement;
    ShowAnew(fxCrystal);
    ShowRows();
}

}  // namespace morvane
