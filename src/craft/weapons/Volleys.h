#pragma once

#include <span>

#include "platform/base/Ref.h"

namespace morvane {

class SceneObject;

// The two fire tables. Each call takes the bullets of one volley from their pools, puts them at the
// muzzles and switches them on.
void FireCraftVolley(int craft, int level, std::span<const Ref<SceneObject>> muzzles);
void FireDroneVolley(int kind, int level, const SceneObject& drone,
                     std::span<const Ref<SceneObject>> muzzles);

}  // namespace morvane
