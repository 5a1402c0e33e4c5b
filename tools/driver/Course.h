#pragma once

#include <vector>

#include "driver/Pilot.h"

namespace morvane {

// Where a pilot heads next: of a few nearby places, the best between danger on the way and being
// where it can shoot or collect. While distracted it overlooks the small dangers.
Vec2 ChooseCourse(Vec2 craft, std::vector<Sight::Thing> things, const Skill& skill, bool distracted);

}  // namespace morvane
