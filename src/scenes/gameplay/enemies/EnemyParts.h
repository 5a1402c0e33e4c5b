#pragma once

#include <string>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace morvane {

class Collider;
class HealthBar;
class Rig;

}  // namespace morvane

// The small pieces that enemies and bosses are put together from. Measures are world units.
namespace morvane::scenes {

SceneObject& AddSwitchedOff(SceneObject& parent, std::string name, Vec2 at = Vec2(0.0f));
SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite sprite, int order,
                        Vec2 at = Vec2(0.0f));
Rig& ShowRig(SceneObject& object, std::string_view rig, std::string_view animation, int order);

// Makes it a target of the player's fire and a danger to the craft.
void MakeRoundTarget(SceneObject& object, std::string_view tag, float radius);
Collider& MakeBoxTarget(SceneObject& object, std::string_view tag, Vec2 size, Vec2 offset = Vec2(0.0f));

// A trough named "hpBar"; returns its fill, which shrinks to the left when it is scaled in x.
SceneObject& AddBarFill(SceneObject& owner, float height);
// The same, hidden until its owner is hurt.
HealthBar& AddHealthBar(SceneObject& owner, float height);

// A faint line from the object down through the screen: the warning of what will come that way.
SceneObject& AddDangerLine(SceneObject& parent, std::string name, Vec2 at, float width);

}  // namespace morvane::scenes
