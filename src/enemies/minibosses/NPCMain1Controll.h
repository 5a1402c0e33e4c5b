#pragma once

#include "enemies/minibosses/MiniBoss.h"

namespace morvane {

enum SubBossType { SubBoss1, SubBoss2 };

constexpr SubBossType SubBossOfCode(int code) {
    return code == kSubBossCodes.first ? SubBoss1 : SubBoss2;
}

// The sub-boss, in two kinds. Under the old-format spawners it overtakes the craft from behind, then
// wanders the upper half of the screen; under the new one it comes down from the grid or flies a path.
class NPCMain1Controll : public MiniBoss {
public:
    NPCMain1Controll() : MiniBoss(HostileKind::SubBoss) {}

    int totalHealth = 0;
    int heath = 0;
    int atk = 0;
    int gold = 0;
    bool isFire = false;
    bool isRestart = false;
    Ref<Collider> collider2D;
    bool firstMove = false;   // Rising past the craft.
    bool secondMove = false;  // Sinking back into view.
    bool isMove = false;      // A new wander cycle is due.

    void SetInfo(SubBossType kind, Vec2 newPos);
    void SetInfo(SubBossType kind, PathFlight path);

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Wound(float points) override;
    void SetUp(SubBossType kind);
    void Overtake();
    void Descend();
    void WanderIfDue();
    void MindGun();
    Task StartFire();
    Task WaitMove();
    Task HideEnemy();
    Task RestartShot();

    bool heldByPause_ = false;  // Its pattern was stopped by a pause, to start again after it.
};

}  // namespace morvane
