#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// Signs in to the games platform. Scores and the leaderboard go to the game's own service instead.
class KESHPlayGameService final : public Component {
public:
    static inline Ref<KESHPlayGameService> mIns;

    static void mmmSignIn();
    static void mmmSubmitScore(int score);
    static void mmmShowLeaderbroad();
    // Fetches a picture only to log whether that fails.
    static void mmmLoadImage(const std::string& url);

    void OnCreate() override;
};

}  // namespace morvane
