#pragma once

#include <string>

#include "enemies/minibosses/MiniBoss.h"

namespace morvane {

// A captain's fighting figures.
class Captian : public MiniBoss {
public:
    int att = 0;
    int energy = 0;

protected:
    Captian() : MiniBoss(HostileKind::Captain) {}
};

// The captain mini-boss, in five kinds. It flies in or falls from the grid, fires one pattern, and stays
// until it is killed or its time is up.
class CaptianControl : public Captian {
public:
    int id = 0;  // Its row of the enemy table.
    float timeLife = 0.0f;
    std::string pathNameEnd;
    Ref<SceneObject> target;  // Optional: a reticle shown for a moment after the entry.
    int randomGold = 0;
    int totalEnergy = 0;
    bool isStop = false;

    // Old format: flies in along `path`, and may leave along `pathEnd`.
    void SetInfo(Vec2 position, std::string path, std::string pathEnd);
    // New format: flies `path` from end to end, and is gone.
    void SetInfo(Vec2 position, PathFlight path);

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Wound(float points) override;
    void FlyIn(Vec2 position);
    void Leave();
    static void AdvanceTutorial();
    Task StartFire();
    Task MoveEnd();
    Task HideEnemy();
    Task ShowTarget();
};

}  // namespace morvane
