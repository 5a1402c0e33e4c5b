#pragma once

#include <string_view>
#include <vector>

#include "craft/MyPlaneController.h"
#include "support/EngineTest.h"

namespace morvane {

// The real battle scene with an empty sky, and round numbers in place of the tuned tables.
class CraftTest : public EngineTest {
protected:
    static constexpr int kDefence = 60;
    static constexpr float kHp = 1000.0f;
    static constexpr int kShieldPoints = 200;
    static constexpr float kShieldSeconds = 10.0f;
    static constexpr int kMissiles = 3;

    struct Sortie {
        int craft = 1;
        int weaponLevel = 1;
        int rank = 0;
        int level = 2;
    };

    CraftTest();

    // Returns when the craft has flown in. It holds its fire.
    void Enter(Sortie sortie);

    // A small tagged thing on the layer that its tag belongs to, at a distance from the craft.
    static SceneObject& Place(std::string_view tag, Vec2 offset = {});
    // Lets one touch the craft for a frame. Returns whether it was used up.
    bool Touch(std::string_view tag);
    void Die();
    void Revive();

    // The player's projectiles in flight, from left to right; only those of one name, if given.
    static std::vector<SceneObject*> Shots(std::string_view name = {});
    // Fires for a single frame.
    void FireOnce();
};

}  // namespace morvane
