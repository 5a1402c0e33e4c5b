#pragma once

#include <string>

#include "enemies/bosses/Boss.h"
#include "enemies/bosses/BossLaser.h"

namespace morvane {

// The second boss: it throws out two wings that shield it and fire patterns of their own, and patrols
// the whole width of the screen behind a pulsing laser.
class Boss2Control : public Boss {
public:
    static inline Ref<Boss2Control> instance;

    Boss2Control();

    Ref<SceneObject> body, gun1, gun2, wing1, wing2;  // The sprite pieces that it enters in.
    Ref<SceneObject> spineBoss;                       // Carries the rig that takes their place.
    Ref<SceneObject> tongggle1, tongggle2;            // Where the wings fly to.
    BossLaser laser;
    std::string changeAnim, shot1Anim, shot2Anim;
    float movement = 0.0f;  // The patrol's step.
    float duration = 3.0f;  // Half of the laser's period.
    int counter2 = 0;       // 1 once the phase has changed.
    bool isChange = false;  // The change animation is playing.

    void ActiveAnimShot();

    void OnCreate() override;

private:
    void Prepare() override;
    void Arrive() override;
    void Act() override;
    void ShowPieces(bool shown);
    Task HideSprite();
    Task WaitChangeAnim();
};

}  // namespace morvane
