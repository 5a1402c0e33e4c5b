#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Rig;

// A drone of the support crew. It fires beside the craft, at the craft's level and drone cadence.
class SubPlane1Control : public Component {
public:
    static constexpr int kBeamKind = 6;  // carries beams in place of bullets

    std::string anim1, anim2;  // for low and high weapon levels
    int idBulletSP = 1;        // its bullet kind, 1 to 12
    // Trimmings that the crew earns with its own level.
    Ref<SceneObject> shield, effectTrail;
    Ref<SceneObject> bullet6, bullet61, bullet62;  // the middle beam and the two side beams
    std::vector<Ref<SceneObject>> posAtt;          // muzzles

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { isAtt6 = false; }

private:
    Task BeamCycle();
    void ShowBeams(bool middle, bool sides);

    Ref<Rig> skeleton;
    double nextFire = 0.0;
    bool isAtt6 = false;  // a beam cycle is running
};

}  // namespace morvane
