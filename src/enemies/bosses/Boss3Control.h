#pragma once

#include <string>

#include "enemies/bosses/Boss.h"
#include "enemies/bosses/BossLaser.h"

namespace morvane {

// The third boss. It stands armoured behind two detached wings; once both are destroyed it rises, spreads
// out, and roams the upper screen with twin lasers.
class Boss3Control : public Boss {
public:
    static inline Ref<Boss3Control> instance;

    // The values of Constants::boss3State; each wing that is destroyed adds one.
    enum State { kBothWings = 1, kOneWing, kNoWings, kRoaming };

    Boss3Control();

    std::string buildAnim, Shot1, Shot3;
    Ref<SceneObject> mainSprite, wing1, wing2;  // The form that it enters in.
    Ref<SceneObject> spineBoss;                 // Carries the rig that takes its place.
    Ref<SceneObject> wingSmall1, wingSmall2;    // The detached wings.
    BossLaser laser1, laser2;
    bool secondMove = false;  // Sinking back after the rise.
    bool isMove = false;      // A new roaming cycle is due.

    void OnCreate() override;

private:
    void Prepare() override;
    void Arrive() override;
    void Act() override;
    Guard CurrentGuard() const override;
    void ShowEntryForm(bool shown);
    Task ChangeAnim();
    Task ExpandWing();
    Task WaitMove();
};

}  // namespace morvane
