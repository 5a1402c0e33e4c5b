#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/Text.h"
#include "services/kit/KitRecords.h"

namespace morvane::com::zorv::sdkminigame {

// Keeps the last picture to share, and the texts that would go with it.
class SDKManager final : public Component {
public:
    static inline Ref<SDKManager> instance;

    std::string nameGame;
    std::string messageInvite;
    std::string shareFBCaption;
    std::string feedShareImageUrl;
    std::string feedShareCaption = "Play with me";
    std::string feedShareDes = "Play with me";
    int newScore = 0;
    int limitLeaderBoard = 30;
    int limitFriendInviteRandom = 10;
    Ref<ConfigLoader> configLoader;
    Ref<Text> status;

    std::string binaryImageNearest;  // the bytes of a PNG

    void PostTweetWithYourImage(std::string_view message, const Picture& picture);
    // Appends to the status text, if there is one.
    void ShowDialog(std::string_view text) const;

    void OnCreate() override;
};

}  // namespace morvane::com::zorv::sdkminigame
