#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// An animated notice that switches itself off once it has played.
class SkeletonTextEff final : public Component {
public:
    // Shows it at a place in the world.
    void SetInfo(Vec2 pos) {
        Object().SetPosition(pos);
        Object().SetActive(true);
    }

    void OnEnable() override {
        After(kSeconds, [this] { Object().SetActive(false); });
    }

private:
    static constexpr float kSeconds = 1.4f;
};

}  // namespace morvane
