#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/leaderboard/KESHPlayerData.h"
#include "online/leaderboard/LBResponse.h"
#include "online/leaderboard/RewardPeriods.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

struct HttpResponse;

// The crystals for rank 1, 2, 3... The last entry serves every rank beyond.
struct IRR {
    std::vector<int> arrRankRewards;

    int Of(int ranking) const;
};

// The client of the leaderboard service, kept for the whole run. It owns the player's identity, posts a
// new best total, then fetches the three lists in turn, and pays their rank rewards. A request that fails
// is sent again at the timer's next step.
class KESHServerVandrel final : public Component {
public:
    // What the timer does next. Between these two come the tabs, whose lists it fetches.
    static constexpr int kPostScore = -1;
    static constexpr int kIdle = 10;

    static inline Ref<KESHServerVandrel> mIns;

    std::string mLB_ID = "6d0f3c52-8a41-4e7b-9c15-b27e5a90d4f3";  // Unless the service settings give one.
    std::string mAction = "victory";
    std::string mSceneBack = "Menu";
    std::string mSceneLB;
    std::array<IRR, kTabCount> arrRewardValue;
    std::vector<Sprite> arrAvaSprite;
    float mTimeRequest = 3.0f;
    bool isTest = false;  // Makes a reward due on a new player's first fetch.

    KESHPlayerData mPlayerData;
    RewardPeriods periods;
    int mScore = 0;   // The highest handed over in this run.
    int mMeRank = 0;  // The player's place in the list shown; 0 if not on it.
    int mLBTab = 0;   // The tab shown; -1 while the screen waits for its first list.
    int mIDUpdate = kIdle;
    std::array<std::optional<LBResponse>, kTabCount> mLBResponse;

    void runRequestHighscore(int score);
    void mmmHighscoreShow() const;

    // An index that has no picture gives the first.
    Sprite mmmAvatarSprite(int index) const;
    Sprite mmmAvatarSprite(std::string_view index) const;
    Sprite PlayerAvatar() const { return mmmAvatarSprite(mPlayerData.icon); }

    void mmmSave() const { mPlayerData.Save(); }
    // Tells the service of a new region, and then fetches that region's list.
    void mmmPlayerChangeLocal();

    // The lists of the tab shown, or null while there are none.
    LBResponseBody* ShownLists();
    // The player's rank in that tab's previous period.
    std::optional<int> LastRanking();
    bool mmmIsRewardsRank();
    void mmmRankGetReward();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void PostIdentity();
    void PostScore();
    void FetchList(int tab);
    void OnIdentityPosted(const HttpResponse& response);
    void OnScorePosted(int score, const HttpResponse& response);
    void OnListFetched(int tab, const HttpResponse& response);

    float mTimeUpdate = 0.0f;
    bool isLocalUpdate = false;
};

}  // namespace morvane
