/*
 * Turns craft indices, which count from 0, into sprite names, which count from 1.
 */
#include "scenes/shared/FleetPictures.h"

#include <fmt/format.h>

#include "core/StoredProgress.h"

namespace morvane::scenes {
namespace {

// A picture's place in the result is its craft index, so element 0 is "fleet/craft1" or
// "fleet/card1". The pictures' files must cover kPlaneCount crafts.
std::vector<Sprite> OfEachCraft(Sprite (*pictureOf)(int)) {
    std::vector<Sprite> pictures;
    pictures.reserve(StoredProgress::kPlaneCount);
    for (int craft = 0; craft < StoredProgress::kPlaneCount; ++craft) pictures.push_back(pictureOf(craft));
    return pictures;
}

}  // namespace

Sprite CraftPicture(int craft) {
    return fmt::format("fleet/craft{}", craft + 1);
}

Sprite CraftCard(int craft) {
    return fmt::format("fleet/card{}", craft + 1);
}

std::vector<Sprite> CraftPictures() {
    return OfEachCraft(CraftPicture);
}

std::vector<Sprite> CraftCards() {
    return OfEachCraft(CraftCard);
}

}  // namespace morvane::scenes
