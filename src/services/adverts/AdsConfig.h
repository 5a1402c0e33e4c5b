/*
 * Defines the JSON shapes of the advert configuration: the reply is read into AdsServer, and
 * chosen parts of its AdsData are copied into AdsID, which is written to the settings and read
 * back at the next start. Members take part in this only if JSON_FIELDS lists them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

// The advert units in use, as cached in the settings.
struct AdsID {
    // Empty until the cache or a reply fills it; text of 7 characters or fewer counts as no unit.
    std::string mAdmobIDBanner;
    std::string mAdmobIDFull;
    std::string mAdmobIDRewards;
    std::string mApplovinBanner;
    std::string mApplovinFull;
    std::string mApplovinRewards;
    std::string mApplovinSDKKey;
    int mPercentAdmob = 0;

    // These names are also the keys of the cached text, so renaming one loses the value stored
    // under the old name.
    JSON_FIELDS(mAdmobIDBanner, mAdmobIDFull, mAdmobIDRewards, mApplovinBanner, mApplovinFull,
                mApplovinRewards, mApplovinSDKKey, mPercentAdmob)
};

// The payload of the configuration service's reply. The game uses the units, the key and the percentage.
struct AdsData {
    std::string id;
    std::string email;
    bool is_accept = false;
    bool is_premium = false;
    std::optional<std::string> premium_recovery_key;
    int current_build = 1;
    int delay_show_full = 66;
    int delay_show_reward = 0;
    int delay_show_openads = 6;
    int daily_percent_admob = 0;
    bool is_ads_watch_video = false;
    std::string banner_ad_id;
    std::string id_banner_med;
    std::string banner_home_ad_id;
    std::string id_banner_med_home;
    std::string full_ad_id;
    std::string id_full_med;
    std::string reward_ad_id;
    std::string id_reward_med;
    std::string open_ad_id;
    std::string id_open_med;
    // Its name ends in "_key", which keeps it out of the logged reply.
    std::string applovin_sdk_key;
    std::optional<std::string> lg;
    std::optional<std::string> lc;
    std::optional<std::string> build;
    int min_build = 1;
    bool is_noti = false;
    std::optional<std::vector<std::string>> notices;

    JSON_FIELDS(id, email, is_accept, is_premium, premium_recovery_key, current_build, delay_show_full,
                delay_show_reward, delay_show_openads, daily_percent_admob, is_ads_watch_video, banner_ad_id,
                id_banner_med, banner_home_ad_id, id_banner_med_home, full_ad_id, id_full_med, reward_ad_id,
                id_reward_med, open_ad_id, id_open_med, applovin_sdk_key, lg, lc, build, min_build, is_noti,
                notices)
};

// The envelope of the reply. Configure looks only at data and rejects a reply without it, whatever
// success and code say.
struct AdsServer {
    bool success = true;
    int code = 0;
    std::string locale = "en";
    std::string message = "OK";
    std::optional<AdsData> data;

    JSON_FIELDS(success, code, locale, message, data)
};

}  // namespace morvane
