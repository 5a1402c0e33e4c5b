/*
 * Works out at the start how much VIP time is left, then counts it down by the minute and ends VIP
 * when it runs out. The remainder is kept in timeVipCurrent, which OnStart must set before the
 * task begins.
 */
#include "rewards/VipController.h"

#include "core/Constants.h"
#include "core/Duration.h"
#include "core/KnownTime.h"
#include "core/PlayerPrefKeys.h"
#include "core/StoredDate.h"
#include "menus/MenuEventListener.h"
#include "menus/hangar/PanelInfo.h"
#include "platform/base/Clock.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr std::string_view kStartKey = PlayerPrefKeys::vipTimes;
constexpr int kMostCalendarDays = 30;

CivilTime StartOfVip(const CivilTime& now) {
    // A key stored blank starts VIP at this moment; without a readable date it starts at today's
    // midnight.
    if (Settings::HasKey(kStartKey) && Settings::GetString(kStartKey).empty()) return now;
    return ReadDate(kStartKey).value_or(CivilTime{now.year, now.month, now.day});
}

}  // namespace

void VipController::OnCreate() {
    ClaimPersistent(instance, *this);
}

void VipController::OnStart() {
    if (Constants::GetVip() != 1) return;
    // By the latest moment known: a clock set back keeps VIP no longer.
    const CivilTime now = CivilTime::FromMilliseconds(KnownTime::Now());
    const CivilTime start = StartOfVip(now);
    const std::int64_t elapsed = (now.Milliseconds() - start.Milliseconds()) / 1000;
    // Two days in, 604800 - 172800 leaves 432000 seconds. Past the term the field keeps its 0, and
    // the first SetTextTime ends VIP.
    if (elapsed <= thirtyDays) timeVipCurrent = Saturate(thirtyDays - elapsed);
    if (now.DayNumber() >= start.DayNumber() + kMostCalendarDays) Constants::SetVip(0);
    CountTimeVip();
}

Task VipController::WaitTimeVip() {
    for (;; timeVipCurrent -= kSecondsPerMinute) {
        // Written before the wait, so the menu is right from the first moment.
        SetTextTime();
        co_await Seconds(kSecondsPerMinute);
    }
}

void VipController::SetTextTime() {
    if (const auto& menu = MenuEventListener::instance; menu && menu->timeCountVip) {
        // 93780 seconds read as 1d : 2h : 3m. Minutes never show less than 1.
        const int rest = timeVipCurrent % kSecondsPerDay;
        menu->timeCountVip->SetText(fmt::format("{}d : {}h : {}m", timeVipCurrent / kSecondsPerDay,
                                                rest / kSecondsPerHour,
                                                std::max(rest % kSecondsPerHour / kSecondsPerMinute, 1)));
    }
    // Outside the menu's test, so VIP ends even with no menu to show it.
    if (timeVipCurrent > 0) return;
    Constants::SetVip(0);
    if (PanelInfo::instance) Hide(PanelInfo::instance->vipCard);
}

}  // namespace morvane
