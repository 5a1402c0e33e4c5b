#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/UpgradeWait.h"
#include "core/legacy/SocialTags.h"
#include "platform/base/PerRun.h"

namespace morvane {

// The social features' constants, and the live state of their timers. DataSocial keeps it between runs.
struct ParaSocial : UpgradeWait, SocialTags {
    // The seconds to wait for each online gift, and the index of the last.
    static constexpr std::array<int, 6> TIME_GIFT{120, 180, 180, 120, 300, 300};
    static constexpr int NUMBER_GIFT = TIME_GIFT.size() - 1;
    // The seconds to a free spin.
    static constexpr int TIME_SPIN = 600;
    // The crystals that skip a craft upgrade's wait, by the craft's level.
    static constexpr std::array<int, 8> COST_CRYSTAL_SKIP{0, 0, 3, 5, 5, 8, 8, 10};
    // The rows of the friends' score panel.
    static constexpr int MAXI_ITEM = 10;

    static constexpr std::string_view TAG_RANK_CURR_PLAYER = "rankCurrPlayer";
    static constexpr std::string_view TAG_NAME_PLAYER = "namePlayer";
    static constexpr std::string_view TAG_ID_FB = "idfacebook";
    static constexpr std::string_view TAG_COUNT_SHOW_INTER = "countInter";

    // The online gift under way.
    static inline int& giftNumberOfTime = PerRun<int>();
    static inline float& timeCountNow = PerRun<float>();
    static inline bool& processCountTime = PerRun<bool>(true);  // Its wait is being counted.
    static inline bool& sendGift = PerRun<bool>();              // It waits to be claimed.
    static inline bool& hasReceiveGift = PerRun<bool>();        // It was paid, so the next is up.

    // The seconds counted towards the next free spin.
    static inline float& timeCountNowSpin = PerRun<float>();

    // The player on the social network.
    static inline std::string& name_player = PerRun<std::string>("Zentorak");
    static inline std::string& id_fb = PerRun<std::string>();
    static inline int& highScore = PerRun<int>(10101);  // Packed: see ItemLeaderboardFb.
    static inline int& numberCountShowInter = PerRun<int>();

    // The player's row on the friends' score panel, and whether it is due to move up to `rankTmp`.
    static inline int& rankCurrPlayer = PerRun<int>();
    static inline int& rankNow = PerRun<int>(99);
    static inline int& rankTmp = PerRun<int>();
    static inline bool& checkLeaderBoardSpecial = PerRun<bool>();
};

}  // namespace morvane
