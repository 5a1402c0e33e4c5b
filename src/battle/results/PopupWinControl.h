#pragma once

#include <array>

#include "core/StoredProgress.h"
#include "platform/scene/Component.h"

namespace morvane {

// The star panel of a win: lights the stars that the win earned, which were stored with it.
// It ends by playing the state "PopupWinClose" of the Animator on its object.
class PopupWinControl : public Component {
public:
    std::array<Ref<SceneObject>, StoredProgress::kMaxStars> star, fxStar;

    // `questsMet` counts the star quests that were met for the first time.
    static int StarsEarned(int starQuests, int questsMet, int revives);

    void OnCreate() override;
    void OnStart() override;

private:
    Task ActiveStar();

    int stars_ = 0;
};

}  // namespace morvane
