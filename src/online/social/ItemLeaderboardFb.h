#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// A friend's standing on the social network.
struct UserLeaderBoard {
    int score = 0;  // Packed: the score, then two digits of level and two of craft index.
    std::string id;
    std::string userName;
};

// One row of the friends' score panel.
class ItemLeaderboardFb final : public Component {
public:
    Ref<Image> imgAvatar, imgPlane, imgRank;
    Ref<Text> txtName, txtScore, txtLevel;
    Ref<SceneObject> bgGlod;  // Lights the player's own row.

    int rank = 0;  // From 0.
    // The parts of the packed score.
    std::string score, level, idPlane;

    void SetInfo(const UserLeaderBoard& user);
    void GetAvatar(std::string_view id);
    void SetRank(int newRank);
    void SetImgRank(int badge);
    void SetActiveGold();

private:
    void Unpack(int packed);
};

}  // namespace morvane
