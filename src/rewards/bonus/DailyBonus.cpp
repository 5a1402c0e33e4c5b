/*
 * Runs the login bonus: opening it brings the stored day and claim count up to date, then fills
 * the cells and marks the one that can be claimed. A claimed cell calls back to count the claim
 * and to swap the panel for the dialog. Day and claims live in Constants and are mirrored in
 * Settings. Days count from 0 and claims from -1, so the two can be compared directly.
 */
#include "rewards/bonus/DailyBonus.h"

#include "core/Constants.h"
#include "core/KnownTime.h"
#include "core/PlayerPrefKeys.h"
#include "core/StoredDate.h"
#include "core/TimeAway.h"
#include "core/tables/LoadTable.h"
#include "platform/animation/Tween.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "rewards/bonus/DailyBonusItem.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr std::string_view kDayKey = PlayerPrefKeys::loginDayInRow;
constexpr std::string_view kClaimsKey = PlayerPrefKeys::loginDayGet;
constexpr std::string_view kLastOpeningKey = PlayerPrefKeys::lastLoginDay;
constexpr int kNoClaims = -1;

constexpr float kClosedScale = 0.5f;
constexpr float kPanelSeconds = 0.2f;
constexpr float kDialogSeconds = 0.1f;

void CatchUpWithTheCalendar() {
    int& day = Constants::loginDayInRow;
    int& claims = Constants::loginDayGet;
    // A stored day outside 0 to 6 would match no cell.
    day = std::clamp(Settings::GetInt(kDayKey), 0, DailyBonus::kDays - 1);
    claims = std::max(Settings::GetInt(kClaimsKey, kNoClaims), kNoClaims);

    const CivilTime now = CivilTime::FromMilliseconds(KnownTime::Now());
    const CivilTime date{now.year, now.month, now.day};
    const std::int64_t today = date.Milliseconds();
    // With no stored date today stands in, so the first opening does not move the day on.
    const std::int64_t stored = ReadDate(kLastOpeningKey).value_or(date).Milliseconds();
    // Midnights, counted as any time away is. However many days have passed, the cells move one on.
    if (TimeAway::Elapsed(stored, today) > 0) {
        // Day 6 wraps to 0, which starts a new cycle; the claims must then go back to -1, or day 0
        // would count as claimed.
        day = (day + 1) % DailyBonus::kDays;
        if (day == 0) Settings::SetInt(kClaimsKey, claims = kNoClaims);
        Settings::SetInt(kDayKey, day);
    }
    WriteDate(kLastOpeningKey, CivilTime::FromMilliseconds(TimeAway::Latest(stored, today)));
}

DailyBonusItemStatus StatusOf(int day) {
    if (day > Constants::loginDayInRow) return DailyBonusItemStatus::notClaim;
    // On day 3 with claims at 1, days 0 to 2 are claimed and day 3 is ready. One claim makes it 2,
    // so day 3 is ready again at the next opening; a second makes it 3 and ends that.
    const bool due = day == Constants::loginDayInRow && Constants::loginDayGet < day;
    return due ? DailyBonusItemStatus::readyToClaim : DailyBonusItemStatus::claimed;
}

}  // namespace

void ConfirmDialog::OnEnable() {
    RewardItem::Fill(itemList, bonusTemplate.Contents());
    // CloseBonus leaves the dialog shrunk, so its size is restored here.
    Object().SetScale(1.0f);
}

void DailyBonus::OnCreate() {
    instance = this;
    LoadTable("Json/DailyBonus", dailyBonusData);
}

void DailyBonus::OnEnable() {
    Show(panel);
    Hide(confirmDialog);
    panel->SetScale(kClosedScale);
    tween::ScaleTo(*panel, 1.0f, {.time = kPanelSeconds});
    CatchUpWithTheCalendar();
    ShowDays();
}

void DailyBonus::ShowDays() {
    Log::Debug("AAAA loginDayInRow {}", Constants::loginDayInRow);
    for (int day = 0; day < std::ssize(dailyBonusList); ++day) {
        DailyBonusItem& cell = *dailyBonusList[day];
        const bool hasRecord = day < std::ssize(dailyBonusData);
        cell.Object().SetActive(hasRecord);
        if (!hasRecord) continue;
        cell.SetInfo(dailyBonusData[day], 0);
        cell.SetStatus(StatusOf(day));
        // At most one cell is ready. With none, todayBonus keeps its former value.
        if (cell.status == DailyBonusItemStatus::readyToClaim) todayBonus = cell.bonusTemplate;
    }
}

void DailyBonus::CountClaim() {
    Settings::SetInt(kClaimsKey, ++Constants::loginDayGet);
    Settings::SetInt(kDayKey, Constants::loginDayInRow);
    Settings::SetInt("isGetBonusToday", Constants::isGetBonusToday = 1);
}

void DailyBonus::ShowConfirmDialog() {
    // Set before the dialog is shown, because enabling it is what fills its slots.
    confirmDialog->bonusTemplate = todayBonus;
    Show(confirmDialog);
    Hide(panel);
}

void DailyBonus::CloseBonus() {
    // Shrinks whichever of the two is on show. The whole object is switched off only when the
    // tween is done, or the shrinking would not be seen.
    const bool confirming = IsShown(confirmDialog);
    tween::ScaleTo(confirming ? confirmDialog->Object() : *panel, kClosedScale,
                   {.time = confirming ? kDialogSeconds : kPanelSeconds,
                    .ease = Ease::InBack,
                    .done = {this, [this] { Object().SetActive(false); }}});
}

}  // namespace morvane
