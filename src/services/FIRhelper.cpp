/*
 * Loads tunable values, the daily allowance of free gift views and the received gift codes from
 * the settings, and fetches recorded plays over HTTP. OnCreate fills the members for the one
 * instance that claims the place; the allowance and the received codes are written back as they
 * change. checkGiftCode tests a code against the valid list and then the received list, and
 * addListGiftRcv keeps the latter in step with its stored text.
 */
#include "services/FIRhelper.h"

#include "online/OnlineManager.h"
#include "platform/net/Http.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

constexpr std::string_view kViewsLeftKey = "mem_CountShowGiftRcvCrystal";
constexpr std::string_view kViewsDayKey = "mem_day_CountShowGiftRcvCrystal";
constexpr std::string_view kReceivedKey = "mem_gift_receive";
constexpr std::string_view kDefaultSteps = "0,1,2";

// An answer no longer than this can't be a set of recorded plays.
constexpr std::size_t kLongestNonAnswer = 100;

int DayOfYear() {
    const CivilTime today = Clock::LocalNow();
    return today.DayNumber() - CivilTime{.year = today.year}.DayNumber() + 1;
}

}  // namespace

void FIRhelper::OnCreate() {
    if (!ClaimPersistent(Instance, *this)) return;
    isShowadsGift = Settings::GetInt("mem_isShowadsGift", isShowadsGift);
    countShowGiftRcvCrystal = Settings::GetInt("mem_total_showgiftrcvcrystal", countShowGiftRcvCrystal);
    // Must follow the line above, since a new day's refill copies that number.
    checkCountShowGiftRcvCrystal();
    splitlistothergame(Settings::GetString("mem_othergame"));
    initStepSHowAds(Settings::GetString("mem_stepads", kDefaultSteps));
    levelShowAds = Settings::GetInt("mem_level_show_ads", levelShowAds);
    isShowGiftCode = Settings::GetInt("mem_show_gift_code", isShowGiftCode);
    getDataGiftCode();
    dtshowads = Settings::GetInt("mem_dt_show_ads", dtshowads);
    delLevelshowads = Settings::GetInt("mem_dl_show_ads", delLevelshowads);
    memlinkdataplay = Settings::GetString("memlinkdataplay");
}

int FIRhelper::checkCountShowGiftRcvCrystal() const {
    // With no stored day the default is -1, which no day of the year equals, so the first call
    // fills the allowance too.
    if (Settings::GetInt(kViewsDayKey, -1) != DayOfYear()) {
        Settings::SetInt(kViewsDayKey, DayOfYear());
        Settings::SetInt(kViewsLeftKey, countShowGiftRcvCrystal);
    }
    return Settings::GetInt(kViewsLeftKey, countShowGiftRcvCrystal);
}

// Stops at zero: 10 becomes 9, while 0 is raised to 1 and becomes 0 again. The day isn't looked at
// here; only checkCountShowGiftRcvCrystal refills.
void FIRhelper::subCountShowGiftRcvCrystal() const {
    Settings::SetInt(kViewsLeftKey,
                     std::max(Settings::GetInt(kViewsLeftKey, countShowGiftRcvCrystal), 1) - 1);
}

std::optional<GiftCodeModel> FIRhelper::checkGiftCode(std::string_view code) {
    const auto matches = [code](const GiftCodeModel& gift) { return EqualIgnoringCase(gift.giftCode, code); };
    const auto valid = std::ranges::find_if(listGiftCode, matches);
    if (valid == listGiftCode.end()) return std::nullopt;

    // Copied first, because the erase destroys the element that the iterator points to.
    GiftCodeModel gift = *valid;
    listGiftCode.erase(valid);
    if (std::ranges::any_of(listGiftCodeReceive, matches)) return std::nullopt;
    addListGiftRcv(gift);
    return gift;
}

// Records are joined by semicolons with none in front, so two gifts give "first;second", which
// getDataGiftCode splits again.
void FIRhelper::addListGiftRcv(const GiftCodeModel& gift) {
    const std::string stored = Settings::GetString(kReceivedKey);
    Settings::SetString(kReceivedKey, stored + (stored.empty() ? "" : ";") + gift.ToString());
    listGiftCodeReceive.push_back(gift);
}

void FIRhelper::getDataGiftCode() {
    listGiftCodeReceive.clear();
    const std::string stored = Settings::GetString(kReceivedKey);
    for (const std::string_view record : SplitFilled(stored, ';')) {
        if (GiftCodeModel gift; gift.fromString(record)) listGiftCodeReceive.push_back(std::move(gift));
    }
}

// The stored order is name, link, avatar: "A,B,C" gives link B and avatar C. An entry without
// exactly three parts is skipped and the others are kept.
void FIRhelper::splitlistothergame(std::string_view text) {
    listOtherGame.clear();
    for (const std::string_view entry : SplitFilled(text, ';')) {
        const auto parts = SplitFilled(entry, ',');
        if (parts.size() != 3) continue;
        listOtherGame.push_back(
            {.name = std::string(parts[0]), .avatar = std::string(parts[2]), .link = std::string(parts[1])});
    }
}

std::vector<int> FIRhelper::initStepSHowAds(std::string_view text) {
    std::vector<int> steps;
    for (const std::string_view part : Split(text.empty() ? kDefaultSteps : text, ',')) {
        const std::optional<int> step = ParseNumber<int>(part);
        // Stops at the first part that isn't a number: "0,2,x,5" gives 0 and 2.
        if (!step) break;
        steps.push_back(*step);
    }
    return steps;
}

void FIRhelper::downloadDataplay() {
    Http::Get(memlinkdataplay, {this, [](const HttpResponse& response) {
                                    // A failed or short answer leaves the saved and loaded plays
                                    // as they were; 101 bytes is the least accepted.
                                    if (!response.Ok() || response.body.size() <= kLongestNonAnswer) return;
                                    OnlineManager::saveDataPlays(response.body);
                                    OnlineManager::getInstance().loaddataplay(response.body);
                                }});
}

}  // namespace morvane
