/*
 * Fills a row of the friends' score panel. SetInfo splits the packed number, shows its parts and
 * picks the craft's picture, while the avatar follows when its download ends. The badge and the
 * highlight come separately, through SetRank. Sprites are taken from DataSocial's instance, which
 * has to exist by then.
 */
#include "online/social/ItemLeaderboardFb.h"

#include "online/ParaSocial.h"
#include "online/social/DataSocial.h"
#include "online/social/Profile.h"
#include "platform/storage/PlainText.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr std::size_t lengthLevel = 2;
constexpr std::size_t lengthIdplane = 2;

}  // namespace

void ItemLeaderboardFb::SetInfo(const UserLeaderBoard& user) {
    Object().SetActive(true);
    ShowPlain(*txtName, user.userName);
    GetAvatar(user.id);
    Unpack(user.score);
    txtScore->SetText(score);
    txtLevel->SetText(level);

    const std::vector<Sprite>& planes = DataSocial::instance->imagePlane;
    const std::size_t plane = ParseNumber<std::size_t>(idPlane).value_or(0);
    // An index that can't be parsed or has no picture falls back to the first one, so imagePlane
    // must not be empty.
    imgPlane->sprite = planes.at(plane < planes.size() ? plane : 0);
}

void ItemLeaderboardFb::Unpack(int packed) {
    const std::string digits = std::to_string(packed);
    if (digits.size() <= lengthLevel + lengthIdplane) {
        score = level = idPlane = "00";
        return;
    }
    // 1234507 gives score 123, level 45 and craft 07. Four digits or fewer would leave no score,
    // hence the return above.
    score = digits.substr(0, digits.size() - lengthLevel - lengthIdplane);
    level = digits.substr(score.size(), lengthLevel);
    idPlane = digits.substr(score.size() + lengthLevel);
}

void ItemLeaderboardFb::GetAvatar(std::string_view id) {
    DownloadProfilePicture(id, PictureSize::Large,
                           {this, [this](const Picture& picture) { imgAvatar->picture = picture; }});
}

void ItemLeaderboardFb::SetRank(int newRank) {
    // SetActiveGold compares the stored rank, so that has to be set first.
    rank = newRank;
    SetImgRank(rank);
    SetActiveGold();
}

void ItemLeaderboardFb::SetActiveGold() {
    bgGlod->SetActive(rank == ParaSocial::rankNow);
}

void ItemLeaderboardFb::SetImgRank(int badge) {
    // A negative badge leaves the image as it is, while one past the last hides it.
    if (badge < 0) return;
    const std::vector<Sprite>& badges = DataSocial::instance->imgRank;
    const bool hasBadge = badge < std::ssize(badges);
    imgRank->Object().SetActive(hasBadge);
    if (hasBadge) imgRank->sprite = badges[badge];
}

}  // namespace morvane
