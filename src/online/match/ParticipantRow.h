#pragma once

#include <array>

#include "online/match/PlayerModel.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// The medal of one of the first three places, or else the place's number.
struct PlaceBadge {
    std::array<Sprite, 3> spidx;
    Ref<Image> imgidx;
    Ref<Text> txtidx;  // May be left out.

    void Show(int position) const;
};

// What the rows of the wait room, the scoreboard and the result share: who a participant is.
class ParticipantRow : public Component {
public:
    Ref<PlayerModel> data;

    Ref<Image> avatar;
    Sprite defaultAvatar;
    Ref<Text> name;
    Ref<SceneObject> ownMark;  // Lights the local player's row.

protected:
    bool IsLocal() const;
    void ShowIdentity() const;
};

}  // namespace morvane
