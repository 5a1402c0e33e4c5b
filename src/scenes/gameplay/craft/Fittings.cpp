/*
 * Creates the parts that are attached to the craft and its drones. AddMount turns a Gun's pixels
 * into world units and applies its angle, and AddMuzzles and AddBeam place their objects through
 * it. AddAura puts its rig at the parent's own origin instead.
 */
#include "scenes/gameplay/craft/Fittings.h"

#include "battle/BattleLayers.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace morvane::scenes {

SceneObject& AddMount(SceneObject& parent, std::string name, Gun gun) {
    SceneObject& mount = parent.AddChild(std::move(name), gun.at / kPixelsPerUnit);
    mount.SetLocalRotation(gun.angle);
    return mount;
}

std::vector<Ref<SceneObject>> AddMuzzles(SceneObject& parent, std::string name,
                                         const std::vector<Gun>& guns) {
    SceneObject& group = parent.AddChild(std::move(name));
    std::vector<Ref<SceneObject>> muzzles;
    muzzles.reserve(guns.size());
    // The size is read before the new entry goes in, so the names start at "0" and match the
    // index.
    for (const Gun& gun : guns) muzzles.emplace_back(AddMount(group, std::to_string(muzzles.size()), gun));
    return muzzles;
}

SceneObject& AddBeam(SceneObject& parent, std::string name, Gun gun, const BeamStyle& style) {
    SceneObject& beam = AddMount(parent, std::move(name), gun);
    beam.SetTag(style.tag);
    beam.SetActive(false);
    const Vec2 middle{0.0f, style.size.y / 2.0f};
    beam.Add<BoxCollider>(layer::kPlayerShot, style.size).offset = middle;

    SceneObject& shaft = beam.AddChild("shaft", middle);
    // The wanted size in pixels over the picture's own size, so the shaft fills the collider
    // whatever the picture measures.
    shaft.SetScale(style.size * kPixelsPerUnit / style.sprite.Size());
    shaft.Add<SpriteRenderer>(style.sprite, order::kPlayerShot).additive = true;

    SceneObject& root = beam.AddChild("root");
    auto& flare = root.Add<SpriteRenderer>("shots/flare", order::kPlayerShot);
    flare.additive = true;
    // Makes the flare twice as wide as the beam: 0.32 units for a beam of 0.16.
    root.SetScale(2.0f * style.size.x * kPixelsPerUnit / flare.sprite.Size());
    return beam;
}

SceneObject& AddAura(SceneObject& parent, std::string name, std::string_view rig, int order) {
    SceneObject& aura = parent.AddChild(std::move(name));
    aura.Add<Rig>(rig, "idle").order = order;
    aura.SetActive(false);
    return aura;
}

}  // namespace morvane::scenes
