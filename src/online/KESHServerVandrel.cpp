/*
 * Talks to the leaderboard service through a small state machine. mIDUpdate names the next step,
 * and OnUpdate sends its request whenever the countdown runs out. The answers move the step on: a
 * posted score leads to the first tab, each fetched list to the next one, and the last to idle. A
 * failed answer leaves the step alone, which is what repeats the request. The fetched lists stay
 * in mLBResponse, from which the screen and the rewards are served.
 */
#include "online/KESHServerVandrel.h"

#include <algorithm>

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "online/leaderboard/LbScene.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/outside/Device.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

// A score goes out this much sooner than the timer's other steps.
constexpr float kScoreHeadStart = 2.0f;

std::string Address(std::string_view path, const HttpFields& query = {}) {
    return fmt::format("{}{}{}{}", Outside::LeaderboardUrl(), path, query.empty() ? "" : "?",
                       Http::EncodeFields(query));
}

}  // namespace

// With rewards 50, 30 and 10, rank 2 gives 30, rank 9 gives 10 and rank 0 gives 50. The list must
// hold at least one entry.
int IRR::Of(int ranking) const {
    return arrRankRewards.at(std::clamp(ranking, 1, static_cast<int>(arrRankRewards.size())) - 1);
}

void KESHServerVandrel::OnCreate() {
    // If another instance holds the claim, this one loads and sends nothing.
    if (!ClaimPersistent(mIns, *this)) return;
    if (const std::string& id = Outside::Config().leaderboardId; !id.empty()) mLB_ID = id;
    periods.Load(isTest);
    mPlayerData = KESHPlayerData::LoadOrMake();
    PostIdentity();
}

void KESHServerVandrel::OnUpdate() {
    if (mIDUpdate == kIdle) return;
    mTimeUpdate -= Time::UnscaledDelta();
    if (mTimeUpdate >= 0.0f) return;
    // Restarted before the request goes out, so one without an answer is repeated after
    // mTimeRequest. Two answers to the same step are therefore possible.
    mTimeUpdate = mTimeRequest;

    // Tested first because kPostScore is -1 and would pass the tab test below.
    if (mIDUpdate == kPostScore) {
        PostScore();
    } else if (mIDUpdate < kTabCount) {
        FetchList(mIDUpdate);
    } else {
        // Reached once the last tab's answer has raised the step to kTabCount.
        mIDUpdate = kIdle;
    }
}

void KESHServerVandrel::runRequestHighscore(int score) {
    // A total that doesn't beat the highest of this run is ignored, so equal scores cause no
    // traffic.
    if (score <= mScore) return;
    mIDUpdate = kPostScore;
    // With the default of 3 seconds the score leaves after about 1. Any list fetching under way is
    // cut short and starts over after the post.
    mTimeUpdate = mTimeRequest - kScoreHeadStart;
    Log::Debug("AAAA runRequestHighscore {}  {}", mScore, score);
    mScore = score;
}

void KESHServerVandrel::mmmHighscoreShow() const {
    Scenes::Load(mSceneLB);
}

Sprite KESHServerVandrel::mmmAvatarSprite(int index) const {
    return arrAvaSprite.at(index >= 0 && index < std::ssize(arrAvaSprite) ? index : 0);
}

Sprite KESHServerVandrel::mmmAvatarSprite(std::string_view index) const {
    // Text that isn't a number becomes index 0, the first picture.
    return mmmAvatarSprite(ParseNumber<int>(index).value_or(0));
}

void KESHServerVandrel::mmmPlayerChangeLocal() {
    // Remembered until a post succeeds; after a failure the flag stays set for the next identity
    // post.
    isLocalUpdate = true;
    PostIdentity();
}

void KESHServerVandrel::PostIdentity() {
    const KESHPlayerData& me = mPlayerData;
    Log::Debug("AAAA Send Request {} {} {}", me.pid, me.lc, me.id);
    const HttpFields form{{"id", me.id},  {"username", me.username}, {"display_name", me.display_name},
                          {"lc", me.lc},  {"icon", me.icon},         {"pid", me.pid},
                          {"update", "1"}};
    Http::PostForm(Address("/api/v2/users/info"), form, {this, &KESHServerVandrel::OnIdentityPosted});
}

void KESHServerVandrel::OnIdentityPosted(const HttpResponse& response) {
    if (!response.Ok()) return Log::Debug("AAAA Error: {}", response.error);
    Log::Debug("AAAA Request sent successfully");
    // A score that is still to be posted goes first; all three lists follow it anyway.
    if (std::exchange(isLocalUpdate, false) && mIDUpdate != kPostScore) mIDUpdate = kRegionTab;
}

void KESHServerVandrel::PostScore() {
    const HttpFields query{{"action", mAction},         {"point", std::to_string(mScore)},
                           {"leaderboard_id", mLB_ID},  {"pid", mPlayerData.pid},
                           {"user_id", mPlayerData.id}, {"type", "score"}};
    const std::string url = Address("/api/v1/activities", query);
    Log::Debug("AAAA : {}", url);
    // The score is captured by value as it was sent, because mScore may rise before the answer
    // comes.
    Http::PostForm(url, {},
                   {this, [this, score = mScore](const auto& response) { OnScorePosted(score, response); }});
}

void KESHServerVandrel::OnScorePosted(int score, const HttpResponse& response) {
    if (!response.Ok()) return Log::Debug("AAAA Error ");
    Log::Debug("AAAA Data Get {}", response.body);
    mmmSave();
    // A higher score that was handed over meanwhile has yet to be posted.
    if (score < mScore) return;
    mIDUpdate = kWeekTab;
    mTimeUpdate = mTimeRequest;
}

void KESHServerVandrel::FetchList(int tab) {
    HttpFields query{{"pid", Device::ApplicationId()}};
    // The week's request carries no type; the other tabs ask for the month, and the region's also
    // names the player's region.
    if (tab != kWeekTab) query.emplace_back("type", "month");
    if (tab == kRegionTab) query.emplace_back("lc", mPlayerData.lc);
    query.emplace_back("user_id", mPlayerData.id);

    const std::string url = Address("/api/v1/leaderboards/" + Http::Escape(mLB_ID), query);
    Log::Debug("AAAA url Gets {}", url);
    // The tab travels with the request, as mIDUpdate may have moved on by the time of the answer.
    Http::Get(url, {this, [this, tab](const auto& response) { OnListFetched(tab, response); }});
}

void KESHServerVandrel::OnListFetched(int tab, const HttpResponse& response) {
    if (!response.Ok()) return Log::Debug("AAAA Error{}", response.error);
    Log::Debug("AAAA Data Get {}", response.body);
    auto reply = Json::TryParse<LBResponse>(response.body);
    if (!reply) return Log::Debug("AAAA Error Convert Here ");

    // A reference into the stored reply, so the swap below changes what the screen gets to see.
    LBResponseBody& lists = mLBResponse.at(tab).emplace(std::move(*reply)).data;
    // A repeated answer, or one overtaken by a new score, still refreshes its list but must not
    // move the step.
    if (mIDUpdate == tab) {
        ++mIDUpdate;
        mTimeUpdate = mTimeRequest;
    }

    if (lists.thisTop.empty()) {
        // Nobody has played in this period yet, so the last one is shown.
        std::swap(lists.thisTop, lists.lastTop);
    } else if (!lists.lastTop.empty() && !lists.userRank.lastUserRank && !periods.IsSettled(tab)) {
        // The previous period has a list but no rank for this player, so there is nothing to pay
        // and it is closed at once.
        periods.Settle(tab);
    }
    // The list is redrawn just when its tab is on screen; the others wait in mLBResponse.
    if (LbScene::mIns && tab == mLBTab) LbScene::mIns->mmmTabSet(tab);
}

// The range is checked before the index because mLBTab can be -1. The pointer leads into the
// stored reply, which the next fetch of that tab replaces, so don't keep it.
LBResponseBody* KESHServerVandrel::ShownLists() {
    if (mLBTab < 0 || mLBTab >= kTabCount || !mLBResponse[mLBTab]) return nullptr;
    return &mLBResponse[mLBTab]->data;
}

std::optional<int> KESHServerVandrel::LastRanking() {
    const LBResponseBody* lists = ShownLists();
    if (!lists || !lists->userRank.lastUserRank) return std::nullopt;
    // A rank below 1 counts as first place.
    return std::max(lists->userRank.lastUserRank->ranking, 1);
}

bool KESHServerVandrel::mmmIsRewardsRank() {
    return LastRanking() && !periods.IsSettled(mLBTab);
}

// Settling the period is what prevents a second payment: another call finds it settled and adds no
// crystals. It is settled even if nothing was due.
void KESHServerVandrel::mmmRankGetReward() {
    if (mmmIsRewardsRank()) {
        Constants::AddCrystal(arrRewardValue.at(mLBTab).Of(LastRanking().value()));
        MenuEventListener::RefreshHeader();
    }
    periods.Settle(mLBTab);
}

}  // namespace morvane
