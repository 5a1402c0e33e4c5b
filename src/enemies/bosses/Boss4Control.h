#pragma once

#include <string>

#include "enemies/bosses/Boss.h"

namespace morvane {

// The fourth boss, which is also the tutorial's. It is far wider than the screen, and brings its left wing,
// its right wing and at last its body to the centre.
class Boss4Control : public Boss {
public:
    static inline Ref<Boss4Control> instance;

    // The values of Constants::boss4State; each wing that is destroyed adds one.
    enum State { kLeftWing = 1, kRightWing, kBody };
    // Of the body and of each wing.
    static constexpr int kTutorialHealth = 3000;

    Boss4Control();

    Ref<SceneObject> leftWing, rightWing;
    Ref<Collider> boxCollis;
    std::string buildAnim;
    Ref<SceneObject> entryForm;
    Ref<SceneObject> main;  // Carries the rig that takes the entry form's place.
    Vec2 pos2{0.0f};        // Above the screen, where every move turns.
    Vec2 pos3{0.0f};        // Where the right wing is at the centre.
    Vec2 pos4{0.0f};        // Where the body is.
    bool isMove = false;    // The move to pos3 has begun.
    bool isMove2 = false;   // The move to pos4 has begun.
    int count = 0;          // 2 once the near-death explosion has been shown.

    void OnCreate() override;

private:
    void Prepare() override;
    void Arrive() override;
    void Act() override;
    bool Beaten() const override;
    void Die() override;
    void SilenceCraft() override;
    Guard CurrentGuard() const override { return Guard::Open; }
    void ShiftTo(Vec2 position, int oldSlot, int newSlot);
    Task ChangeAnim();
    Task MoveBoss(Vec2 position);

    TaskHandle move_;
};

}  // namespace morvane
