#pragma once

#include <vector>

#include "platform/render/Sprite.h"

namespace morvane::scenes {

// A craft as it first flies, and its card, by index.
Sprite CraftPicture(int craft);
Sprite CraftCard(int craft);

// The same for the whole fleet.
std::vector<Sprite> CraftPictures();
std::vector<Sprite> CraftCards();

}  // namespace morvane::scenes
