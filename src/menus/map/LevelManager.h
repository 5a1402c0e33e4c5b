#pragma once

#include <array>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

// Opens the map's level buttons as far as the player has come.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> instance;

    std::vector<Ref<SceneObject>> level, lockLevel;  // By level; a button's picture is its LevelItem's.
    std::array<Sprite, 2> spbglevel;                 // Locked, open. The boss levels keep their own.

    void OnCreate() override;
};

}  // namespace morvane
