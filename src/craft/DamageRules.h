#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// What the campaign level adds to most hits on the craft.
float ExtraDamageOfLevel(int level);

// HP that the craft loses to an enemy's bullet, heavy bullet or body. `extra` is the level's.
float BulletLoss(int damage, int defence, float extra);
float HeavyBulletLoss(int defence, float maximumHp, float extra);
float CollisionLoss(float extra);

// HP lost at each tick of a lasting contact with that tag; nothing if the tag is harmless.
std::optional<float> LastingLoss(std::string_view tag, float maximumHp);

}  // namespace morvane
