#pragma once

#include <array>

#include "core/StoredProgress.h"
#include "platform/scene/Component.h"

namespace morvane {

// The star panel of a win: has the level's quests judged, stores the stars earned and lights them.
// It ends by playing the state "PopupWinClose" of the Animator on its object.
class PopupWinControl : public Component {
public:
    std::array<Ref<SceneObject>, StoredProgress::kMaxStars> star, fxStar;

    // `questsMet` counts the star quests that were met for the first time.
    static int StarsEarned(int starQuests, int questsMet, int revives);

    // Stores the win, so that it is on record before the result screen starts and before any show.
    void OnCreate() override;
    void OnStart() override;

private:
    int JudgeQuests();
    Task ActiveStar();

    int starCanReceive = 0;  // how many of the level's quests pay a star
    int stars_ = 0;
};

}  // namespace morvane
