#include "core/PlayerPrefController.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/CoreSignals.h"
#include "core/DateTimeUtil.h"
#include "core/KnownTime.h"
#include "core/PlayerPrefKeys.h"
#include "core/StoredDate.h"
#include "core/TimeAway.h"
#include "core/UpgradeWait.h"
#include "core/tables/NearestRow.h"
#include "platform/base/PerRun.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

constexpr std::string_view kQuitTimeKey = PlayerPrefKeys::quitTime;
constexpr std::string_view kResetDayKey = PlayerPrefKeys::dailyResetDay;
constexpr int kReminderRelief = 2;  // taken off the required-item reminder's count each day
constexpr int kSpinsPerDay = 1;
constexpr std::int64_t kMillisecondsPerPoint = std::int64_t{Constants::ENERGY_REGEN_INTERVAL} * 1000;

template <class Visitor>
void ForEachDailyCounter(Visitor visit) {
    visit(PlayerPrefKeys::getTodayMissionReward, Constants::getTodayMissionReward);
    visit(PlayerPrefKeys::levelCompleteToday, Constants::levelCompleteToday);
    visit(PlayerPrefKeys::socialFriendInviteToday, Constants::socialFriendInviteToday);
    visit(PlayerPrefKeys::socialShareToday, Constants::socialShareToday);
    visit(PlayerPrefKeys::enemyDestroyedToday, Constants::enemyDestroyedToday);
    visit(PlayerPrefKeys::upgradeShipToday, Constants::upgradeShipToday);
    visit(PlayerPrefKeys::energyUsedToday, Constants::energyUsedToday);
    visit(PlayerPrefKeys::screenshotTakenToday, Constants::screenshotTakenToday);
    visit(PlayerPrefKeys::onlineGiftOpenedToday, Constants::onlineGiftOpenedToday);
    visit(PlayerPrefKeys::isDropEngineToZeroToday, Constants::isDropEngineToZeroToday);
    visit(PlayerPrefKeys::achievementRewardGetToday, Constants::achievementRewardGetToday);
}

// The time service's last answer, and when it came by the clock that runs on in the background, so that
// each frame knows the present by the service without asking it again.
struct Answer {
    std::int64_t instant = 0;
    double at = 0.0;
};
auto& lastAnswer = PerRun<Answer>();
// The day of the last daily reset, once the start has found it.
auto& dayOfPlay = PerRun<std::optional<CivilTime>>();

// The present by the service, to the millisecond: a float's steps would move it across midnight.
std::int64_t AskTheTime() {
    lastAnswer = {DateTimeUtil::InstantOrNow(DateTimeUtil::GetNistTimeExactly()), Clock::SinceStart()};
    return lastAnswer.instant;
}

std::int64_t PresentByTheService() {
    return lastAnswer.instant + std::llround((Clock::SinceStart() - lastAnswer.at) * 1000.0);
}

CivilTime DateOf(std::int64_t instant) {
    const CivilTime local = Clock::Local(instant);
    return {local.year, local.month, local.day};
}

void ResetTheDay() {
    Constants::SetShowEnoughItem(SaturatingAdd(Constants::GetShowEnoughItem(), -kReminderRelief));
    Constants::SetReceiveCard1(0);
    Constants::SetReceiveCard2(0);
    Constants::SetWatchEnergy(0);
    Constants::SetWatchGold(0);
    Constants::SetWatchCrystal(0);
    Constants::AddCountSpin(kSpinsPerDay);
    CoreSignals::dayBegan.Emit();
}

// Today has its reset if it is a later day than that of the last one. The later of the two is stored, so
// that a clock set back opens no day, and setting it forward again none that has had its reset.
void BeginDay(const CivilTime& today, const CivilTime& last) {
    const bool later = today.DayNumber() > last.DayNumber();
    if (later) ResetTheDay();
    dayOfPlay = later ? today : last;
    WriteDate(kResetDayKey, *dayOfPlay);
}

void SaveOnLeaving() {
    PlayerPrefController::SaveTimeUpgradePlane();
    PlayerPrefController::SaveMissionData();
    PlayerPrefController::SaveMissionToSettings();
    // A time service that answers with an error gives no instant, and the device's clock stands in, as it
    // does for one out of reach: a quit stored as no moment at all would lose the time away.
    const std::int64_t now = AskTheTime();
    const float stored = Settings::GetFloat(kQuitTimeKey);
    // A clock set back leaves the later time stored.
    const std::int64_t kept = stored > 0 ? TimeAway::Latest(DateTimeUtil::InstantOrNow(stored), now) : now;
    Settings::SetFloat(kQuitTimeKey, static_cast<float>(kept));
}

// The quit time to count from at a start, when one is stored. One that a clock put right since has left
// ahead gives way to the present, which is stored at once, so that the next day counts from here.
float QuitTimeSince(std::int64_t present) {
    const float stored = Settings::GetFloat(kQuitTimeKey);
    if (!TimeAway::IsPutRight(DateTimeUtil::InstantOrNow(stored), present)) return stored;
    Settings::SetFloat(kQuitTimeKey, static_cast<float>(present));
    return static_cast<float>(present);
}

}  // namespace

PlayerPrefController& PlayerPrefController::Instance() {
    if (!instance_) {
        SceneObject& object = Scenes::Root().AddChild("PlayerPrefController");
        instance_ = object.Add<PlayerPrefController>();
        object.KeepAcrossScenes();
    }
    return *instance_;
}

void PlayerPrefController::CheckResetReward() {
    const float left = Settings::GetFloat(kQuitTimeKey);
    const std::int64_t now = AskTheTime();
    const CivilTime today = DateOf(now);
    // A clock put right since the game was left has left the days that it stored ahead. The present takes the
    // quit time's place, and today the last reset's, so that the next real day turns as ever.
    if (left > 0 && TimeAway::IsPutRight(DateTimeUtil::InstantOrNow(left), now)) {
        QuitTimeSince(now);
        return BeginDay(today, today);
    }
    // A save from before the day was stored knows the day on which the game was left; a new one has had
    // nothing to reset.
    const CivilTime last =
        ReadDate(kResetDayKey).value_or(left > 0 ? DateOf(DateTimeUtil::InstantOrNow(left)) : today);
    BeginDay(today, CivilTime::FromMilliseconds(TimeAway::Since(last.Milliseconds(), today.Milliseconds())));
}

CivilTime PlayerPrefController::Today() {
    return ReadDate(kResetDayKey).value_or(DateOf(KnownTime::Now()));
}

void PlayerPrefController::CheckRegenEnergy() {
    if (Settings::GetFloat(kQuitTimeKey) <= 0 || Constants::GetEnergy() >= Constants::MAX_ENERGY_REGEN)
        return;
    const std::int64_t now = DateTimeUtil::InstantOrNow(DateTimeUtil::GetNistTimeInMilliseconds());
    const float quitTime = QuitTimeSince(now);
    // Instants rather than local times, which jump with summer time.
    const std::int64_t away = TimeAway::Elapsed(DateTimeUtil::InstantOrNow(quitTime), now);
    if (const int points = Saturate(away / kMillisecondsPerPoint); points > 0) Constants::AddEnergy(points);
}

void PlayerPrefController::LoadMissionData() {
    ForEachDailyCounter([](std::string_view key, auto& counter) { counter = Settings::GetInt(key); });
}

void PlayerPrefController::SaveMissionData() {
    ForEachDailyCounter(Settings::SetInt);
}

void PlayerPrefController::SaveMissionToSettings() {
    const std::vector<DailyMissionInfo>& missions = Constants::todayMissions;
    if (missions.empty()) return;
    Settings::SetInt(PlayerPrefKeys::dailymissionNo, static_cast<int>(missions.size()));
    for (std::size_t i = 0; i < missions.size(); ++i) {
        Settings::SetInt(PlayerPrefKeys::DailyMissionKey(i, PlayerPrefKeys::dailymissionTemplateIndex),
                         missions[i].templateIndex);
        Settings::SetInt(PlayerPrefKeys::DailyMissionKey(i, PlayerPrefKeys::dailymissionDoneCount),
                         missions[i].doneCount);
    }
}

void PlayerPrefController::SaveTimeUpgradePlane() {
    const int plane = Constants::GetPlaneUpgrading();
    if (plane == 0) return;
    int wait = Settings::GetInt(Constants::kTimeUpgradeKey);
    if (wait == 0) wait = NearestRow(UpgradeWait::TIME_UPGRADE, Constants::GetLevelPlane(plane - 1));
    Settings::SetInt(Constants::kTimeUpgradeKey,
                     SaturatingAdd(wait, -static_cast<int>(UpgradeWait::timeCountUpgrade)));
}

void PlayerPrefController::SaveDoubleGold() {
    Constants::SetTimeX2Coin(Constants::currentTimeX2Coin);
    // In ticks; a clock set back leaves the later moment stored.
    constexpr std::int64_t kTick = DateTimeUtil::kTicksPerMillisecond;
    const std::int64_t now = DateTimeUtil::LocalTicks();
    const auto saved = ParseNumber<std::int64_t>(Settings::GetString(Constants::TIME_SAVE_X2_COIN));
    Settings::SetString(Constants::TIME_SAVE_X2_COIN,
                        fmt::to_string(saved ? TimeAway::Latest(*saved / kTick, now / kTick) * kTick : now));
}

void PlayerPrefController::EnergyTimeCounter1(int time) {
    CoreSignals::energyCountdown.Emit(time);
}

void PlayerPrefController::OnCreate() {
    ClaimPersistent(instance_, *this);
}

void PlayerPrefController::OnStart() {
    CheckResetReward();
    LoadMissionData();
    CheckRegenEnergy();
    if (Constants::GetPushTime() == 1) {
        Outside::Notifications().CancelAll();
        Constants::SetPushTime(0);
    }
    lastInterval = Clock::SinceStart();
    caughtUp_ = true;
}

void PlayerPrefController::OnUpdate() {
    // A day that begins while the game runs, or waits in the background, has its reset then.
    if (dayOfPlay) {
        if (const CivilTime today = DateOf(PresentByTheService()); today.DayNumber() > dayOfPlay->DayNumber())
            BeginDay(today, *dayOfPlay);
    }
    if (Constants::GetEnergy() >= Constants::MAX_ENERGY_REGEN) return;
    const double now = Clock::SinceStart();
    const double waited = now - lastInterval;
    EnergyTimeCounter1(std::max(0, Constants::ENERGY_REGEN_INTERVAL - static_cast<int>(waited)));
    if (waited <= Constants::ENERGY_REGEN_INTERVAL) return;
    Constants::AddEnergy(1);
    lastInterval = now;
    CoreSignals::energyRegenerated.Emit();
}

void PlayerPrefController::OnApplicationPause(bool paused) {
    if (!caughtUp_) return;
    if (paused) {
        if (Constants::GetPushTime() == 0) Constants::SetPushTime(1);
        SaveOnLeaving();
    }
    SaveDoubleGold();
}

void PlayerPrefController::OnApplicationQuit() {
    if (!caughtUp_) return;
    SaveOnLeaving();
    SaveDoubleGold();
}

}  // namespace morvane
