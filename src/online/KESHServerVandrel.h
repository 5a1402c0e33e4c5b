#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

// The leaderboard service's client.
// TODO(online): only what the menus call is here.
class KESHServerVandrel : public Component {
public:
    static inline Ref<KESHServerVandrel> mIns;

    // The avatar picture of the local player's icon.
    Sprite PlayerAvatar() const { return "avatars/avatar_0"; }
};

}  // namespace morvane
