#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

class Rig;

// A look with two stages. It takes the one for the weapon level once, and sets the width of craft 9's beams.
class SkeletonCharacter : public Component {
public:
    static constexpr int kGrownLevel = 5;

    Ref<SceneObject> laserPlane9;  // the parent of those beams
    std::string level1Anim, level2Anim;

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Rig> skeleton;
};

}  // namespace morvane
