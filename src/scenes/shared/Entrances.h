#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// Small animations that an object plays each time it is switched on.

// Springs from that scale to its full size.
void PopsIn(SceneObject& object, float fromScale = 0.0f);
// Glides to where it stands now, from that far away.
void SlidesIn(SceneObject& object, Vec2 offset);
// Starts hidden. Once shown it stays for `seconds`, fades during the last `fade` of them, and hides again.
void ShowsFor(SceneObject& object, float seconds, float fade);

}  // namespace morvane::scenes
