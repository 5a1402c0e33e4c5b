#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// The show of a chest's opening: it rattles, bursts open, and its card rises out and turns over.
class ChestReveal final : public Component {
public:
    std::vector<Ref<SceneObject>> chests;  // By kind; each carries a Rig.
    Ref<SceneObject> card, captions, burst;

    void Play(int typeBox);

    void OnCreate() override;

private:
    Task Reveal(int typeBox);

    Vec2 cardHome_{0.0f};
};

}  // namespace morvane
