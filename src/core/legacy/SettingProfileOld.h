#pragma once

#include <vector>

#include "core/StoredProgress.h"
#include "core/legacy/ProfileDataOld.h"
#include "core/legacy/SocialTags.h"

namespace morvane {

// Every entry of the earlier version's profile. The tags and the defaults are a stored format.
class SettingProfileOld {
public:
    using IntEntries = std::vector<IntProfileDataOld>;

    FloatProfileDataOld TimeX2Coin{"timeX2Coin", 0.0f};
    FloatProfileDataOld soundVolume{"sound_volume", 1.0f};
    FloatProfileDataOld musicVolume{"music_volume", 0.5f};
    FloatProfileDataOld buttonTransparency{"button_transparency", 1.0f};
    BoolProfileDataOld isDynamicJoystick{"dynamic_joystick", false};
    IntProfileDataOld highScoreEncryptionSocial{SocialTags::TAG_HIGH_SCORE, 0};
    FloatProfileDataOld timeCountNowEncryptionSocial{SocialTags::TIME_COUNT_NOW, 0.0f};
    IntProfileDataOld giftNumberOfTimeEnCryptionSocial{SocialTags::GIFT_NUMBER_OF_TIME, 0};
    IntProfileDataOld sendGiftEncryptionSocial{SocialTags::SEND_GIFT, 0};
    IntProfileDataOld processCountTimeEncrytionSocial{SocialTags::PROCESS_COUNT_TIME, 1};
    IntEntries highScoreEncryption = Numbered("HighScoreLV", StoredProgress::kLevelCount, 0, 0);
    IntProfileDataOld totalHighScoreEncryption{"TotalHighScore", 0};
    IntEntries achievementEncryption = Numbered("achievement", kAchievementCount, 0, 0);
    IntEntries starLevelEncryption = Numbered("LevelStar", StoredProgress::kLevelCount, 0, 0);
    IntEntries lockPlaneEncryption = Numbered("lockPlane", StoredProgress::kPlaneCount, 1, 0);
    IntProfileDataOld energyEncryption{"TotalEnergy", 50};
    IntProfileDataOld goldEncryption{"TotalCoin", 0};
    IntProfileDataOld crystalEncryption{"TotalCrystal", 0};
    IntProfileDataOld rocketEncryption{"TotalRocket", 3};
    IntProfileDataOld shieldEncryption{"TotalShield", 3};
    IntProfileDataOld supportEncryption{"TotalSupport", 3};
    IntProfileDataOld levelCompletedEncryption{"LevelComplete", 0};
    IntEntries levelPlaneEncryption = Numbered("levelPlane", StoredProgress::kPlaneCount, 1, 1);
    IntProfileDataOld levelMissile{"LevelMissile", 1};
    IntProfileDataOld levelSupport{"LevelSupport", 1};
    IntProfileDataOld levelShield{"LevelShield", 1};
    IntProfileDataOld countSpinWheel{"CountSpin", -1};
    IntProfileDataOld likedFacebook{"LikedFacebook", 0};
    IntProfileDataOld followedTwitter{"FollowedTwitter", 0};
    IntProfileDataOld watchEnergy{"WatchEnergy", 0};
    IntProfileDataOld watchGold{"WatchGold", 0};
    IntProfileDataOld watchCrystal{"WatchCrystal", 0};
    IntProfileDataOld pushTime{"PushNotificationTime", 0};
    IntProfileDataOld showEnoughItem{"ShowEnoughItem", 0};
    IntProfileDataOld vipZentorak{"VipZentorak", 0};

private:
    static constexpr int kAchievementCount = 15;

    // The entries tagged prefix1, prefix2 and so on.
    static IntEntries Numbered(std::string_view prefix, int count, int firstDefault, int otherDefault) {
        IntEntries entries;
        for (int number = 1; number <= count; ++number) {
            entries.emplace_back(fmt::format("{}{}", prefix, number),
                                 number == 1 ? firstDefault : otherDefault);
        }
        return entries;
    }
};

}  // namespace morvane
