/*
 * Fills the shared list of today's missions, either from settings or by drawing rows of the
 * template table at random. OnCreate does so once in a run, whichever controller comes first, and
 * OnStart then counts the completed ones. Missions are stored as table indices with their done
 * counts, so a stored list has meaning only against the table it was drawn from.
 */
#include "rewards/DailyMissionController.h"

#include <numeric>
#include <set>

#include "core/Constants.h"
#include "core/PlayerPrefController.h"
#include "core/PlayerPrefKeys.h"
#include "platform/base/Random.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr std::string_view kDrawnKey = PlayerPrefKeys::hasTodayMission;
constexpr int kFewestMissions = 2;
// Completing each of these levels brings one more.
constexpr std::array kLevelsOfMoreMissions{9, 39, 54};

int MissionCount() {
    // With level 40 completed, 9 and 39 are reached, which makes four missions.
    const auto reached = std::ranges::count_if(
        kLevelsOfMoreMissions, [](int level) { return Constants::GetLevelCompleted() >= level; });
    return kFewestMissions + static_cast<int>(reached);
}

}  // namespace

void DailyMissionController::OnCreate() {
    instance = this;
    // The flag outlives this object: a later controller takes over `instance` but keeps the list
    // as it stands.
    if (std::exchange(Constants::isMissionLoaded, true)) return;
    if (Settings::GetInt(kDrawnKey) == 1) LoadMissionFromPlayerPrefs();
    // Still empty when nothing was drawn before or the stored list was rejected; a new draw then
    // replaces it.
    if (!Constants::todayMissions.empty()) return;
    GenerateNewMissions(MissionCount());
    Settings::SetInt(kDrawnKey, 1);
    PlayerPrefController::SaveMissionData();
    PlayerPrefController::SaveMissionToSettings();
}

void DailyMissionController::OnStart() {
    completedMissionNo =
        static_cast<int>(std::ranges::count_if(Constants::todayMissions, &DailyMissionInfo::isCompleted));
}

void DailyMissionController::ShowNotification(int count) {
    SetShown(notificationBG, count > 0);
    if (count > 0) notiText->SetNumber(count);
}

void DailyMissionController::GenerateNewMissions(int count) {
    const std::vector<DailyMissionTemplate>& table = Constants::dailyMissionTempList;
    // Indices are shuffled instead of rows, because the index is what gets saved.
    std::vector<int> order(table.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Shuffle(order);

    Constants::todayMissions.clear();
    std::set<int> kinds;
    for (const int index : order) {
        // The size test comes first, so no kind is added once there are enough. For a count of 2
        // and kinds 3, 3, 5, 1 in shuffled order, the first and third rows are taken.
        if (std::ssize(kinds) < count && kinds.insert(table[index].type).second) {
            Constants::todayMissions.push_back({index, table[index]});
        }
    }
}

void DailyMissionController::LoadMissionFromPlayerPrefs() {
    const std::vector<DailyMissionTemplate>& table = Constants::dailyMissionTempList;
    const int count = Settings::GetInt(PlayerPrefKeys::dailymissionNo);
    Constants::todayMissions.clear();
    if (count > std::ssize(table)) return;
    for (int i = 0; i < count; ++i) {
        const int index =
            Settings::GetInt(PlayerPrefKeys::DailyMissionKey(i, PlayerPrefKeys::dailymissionTemplateIndex));
        // One bad index drops the missions read so far too, so a partial list never remains.
        if (index < 0 || index >= std::ssize(table)) return Constants::todayMissions.clear();
        Constants::todayMissions.push_back(
            {index, table[index],
             Settings::GetInt(PlayerPrefKeys::DailyMissionKey(i, PlayerPrefKeys::dailymissionDoneCount))});
    }
}

void RefreshDailyMissions() {
    // Lets callers in scenes without a controller call this freely.
    if (!DailyMissionController::instance) return;
    DailyMissionController::instance->UpdateMissionProgress();
    DailyMissionController::instance->UpdateNotification();
}

}  // namespace morvane
