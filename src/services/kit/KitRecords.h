#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

// The studio's utility kit. No feature of the game depends on it.
namespace morvane::com::zorv::sdkminigame {

struct Ads {
    std::string Id;
    std::string ImagePath;
    std::string StoreURL;
    std::string Type;
    Picture textureAds;
};

struct AdvertisementLogRequest {
    std::string Id;
    std::string AdsId;
    std::string ApplicationId;
    int ViewingTime = 0;
    std::optional<std::uint8_t> Type;
    std::optional<std::uint8_t> UserOS;
};

struct MemberInfor {
    std::string Email;
    std::string Name;
    std::string Gender;
    std::uint8_t UserOS = 0;
    std::string AgeRange;
    std::string TimeZone;
    std::string DeviceId;
    std::string Provide;
    std::string ProvideId;
};

// The kit's settings, for a scene to fill.
struct ConfigLoader final : Component {
    std::string password;
    std::string saltKey;
    std::string urlClickPushLog;
    std::string urlRequestLogClickAds;
    std::string urlGetAdsFromServer;
    std::string urlSendMemberInfor;
    std::string apiKey;
};

}  // namespace morvane::com::zorv::sdkminigame
