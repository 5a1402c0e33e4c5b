#include "enemies/Boundary3Control.h"

#include "battle/ListTag.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

// Rides on a bullet that the zone has met, and arms it again when its flight is over.
class Rearm : public Component {
public:
    Ref<Collider> collider;

    void OnDisable() override {
        if (collider) collider->SetEnabled(true);
    }
};

}  // namespace

void Boundary3Control::OnContactBegin(Collider& other) {
    SceneObject& bullet = other.Object();
    const std::string& tag = bullet.Tag();
    if (tag != ListTag::TAG_DANTA && tag != ListTag::TAG_DANDICH && tag != ListTag::TAG_DANDICH2) return;

    bullet.GetOrAdd<Rearm>().collider = other;
    bullet.SetActive(true);  // Wakes a new Rearm now, in case the flight ends within this step.
    other.SetEnabled(false);
}

}  // namespace morvane
