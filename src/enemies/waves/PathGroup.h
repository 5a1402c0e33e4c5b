#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// The anchors of one set of flight paths: where the spawners put an enemy before it flies.
class PathGroup : public Component {
public:
    static constexpr std::size_t kAnchors = 50;

    static inline Ref<PathGroup> instance;

    // Objects that each carry a path, in the order that the spawner's tables expect.
    std::vector<Ref<SceneObject>> pathList;
    // The first node of each; the rest stay at the origin.
    std::array<Vec2, kAnchors> posPathList{};

    void OnCreate() override;
};

}  // namespace morvane
