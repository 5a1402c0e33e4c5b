#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Submits scores and opens the leaderboard.
// TODO(online): only what the menus call is here.
class KESHPlayGameService : public Component {
public:
    static inline Ref<KESHPlayGameService> mIns;

    void mmmSubmitScore(int /*score*/) {}
    void mmmShowLeaderbroad() {}
};

}  // namespace morvane
