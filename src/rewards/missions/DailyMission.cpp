/*
 * Shows today's missions with their progress and pays one prize when all of them are done. The
 * prize depends on how many missions there are, and the panel, the prize display and the claim
 * work it out from the same shared list in Constants. IsPrizeDue decides both whether the claim
 * button shows and whether a claim is paid.
 */
#include "rewards/missions/DailyMission.h"

#include "core/Constants.h"
#include "core/PlayerPrefController.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardShower.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr std::size_t kMissionsOfFirstRow = 2;
constexpr std::size_t kMostMissions = 5;

DailyMissionRewardTempalte TodaysPrize() {
    const std::size_t missions = Constants::todayMissions.size();
    // Two missions give row 0 and five give row 3. Raising the count to 2 first keeps the unsigned
    // subtraction from wrapping, so 0 or 1 missions also give row 0.
    const std::size_t row = std::max(missions, kMissionsOfFirstRow) - kMissionsOfFirstRow;
    if (missions > kMostMissions || row >= Constants::dailyMissionRewardTempList.size()) return {};
    return Constants::dailyMissionRewardTempList[row];
}

bool IsPrizeDue() {
    // The check for an empty list is needed because all_of is true when there is nothing to test.
    return Constants::getTodayMissionReward == 0 && !Constants::todayMissions.empty() &&
           std::ranges::all_of(Constants::todayMissions, &DailyMissionInfo::isCompleted);
}

}  // namespace

void DailyMissionItem::SetInfo(const DailyMissionInfo& mission) const {
    name->SetText(mission.missionTemplate.description);
    progress->SetText(fmt::format("{}/{}", mission.doneCount, mission.missionTemplate.number));
    SetShown(progress, !mission.isCompleted());
    SetShown(Complete, mission.isCompleted());
}

void DailyMissionReward::OnStart() {
    goldText->SetNumber(TodaysPrize().gold);
    crystalText->SetNumber(TodaysPrize().crystal);
}

void DailyMission::ShowMissionToPanel() {
    const std::vector<DailyMissionInfo>& missions = Constants::todayMissions;
    for (std::size_t i = 0; i < missionItemList.size(); ++i) {
        // Rows beyond today's missions are hidden, and the same bound guards the read of
        // missions[i].
        SetShown(missionItemList[i].row, i < missions.size());
        if (i < missions.size()) missionItemList[i].SetInfo(missions[i]);
    }
    SetShown(claimButton, IsPrizeDue());
    Object().SetActive(true);
}

void DailyMission::ClaimReward() {
    if (!IsPrizeDue()) return;
    // The flag is set and saved before the awards, so another click finds the prize no longer due.
    Constants::getTodayMissionReward = 1;
    PlayerPrefController::SaveMissionData();
    Award({Good::Gold, TodaysPrize().gold});
    Award({Good::Crystals, TodaysPrize().crystal});
    Show(missionReward);
}

void DailyMission::ClosePanelAfterReceived() {
    Hide(missionReward);
    Object().SetActive(false);
}

}  // namespace morvane
