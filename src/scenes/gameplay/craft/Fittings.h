#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// What is bolted on to the craft and its drones. Places are given in the pixels of their pictures.

// A muzzle: where it is, and how many degrees it points to the left of straight ahead.
struct Gun {
    Vec2 at;
    float angle = 0.0f;

    constexpr Gun Mirrored() const { return {{-at.x, at.y}, -angle}; }
};

SceneObject& AddMount(SceneObject& parent, std::string name, Gun gun);

std::vector<Ref<SceneObject>> AddMuzzles(SceneObject& parent, std::string name, const std::vector<Gun>& guns);

// A beam that hurts for as long as it touches, reaching up from its object. It starts switched off.
struct BeamStyle {
    Sprite sprite;
    std::string_view tag;
    Vec2 size;  // in world units
};
SceneObject& AddBeam(SceneObject& parent, std::string name, Gun gun, const BeamStyle& style);

// A looping rig that starts switched off.
SceneObject& AddAura(SceneObject& parent, std::string name, std::string_view rig, int order);

}  // namespace morvane::scenes
