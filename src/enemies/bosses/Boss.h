#pragma once

#include "enemies/damage/Hostile.h"
#include "enemies/damage/Spoils.h"

namespace morvane {

// The numbers in which the four bosses differ.
struct BossSheet {
    HostileKind kind;
    int statsRow;
    CoinRange coins;
    float restY;  // Where its entry ends.
    int firstSlot;
    int lastSlot;
};

// What every boss does. Switched on, it raises the alarm, silences the craft and glides down from where the
// scene put it. Dead, it pays out and stops its patterns. Each switch-on is a fresh fight.
class Boss : public Hostile {
public:
    Ref<SceneObject> warningBanner;
    Ref<SceneObject> heathBar;  // Carries a ProgressBar.

    // Health is kept twice, in points and in percent; a boss dies on the percentage.
    int heath = 0;
    float indexHealth = 100.0f;
    float dmg = 0.0f;  // Percent for each point.
    int atk = 0;
    int score = 0;
    int gold = 0;
    bool firstMove = false;  // The entry has ended.

    void UpdateHP();

    void OnCreate() override;
    void OnEnable() final;
    void OnUpdate() final;
    void OnDisable() final;

protected:
    explicit Boss(const BossSheet& sheet) : Hostile(sheet.kind), sheet_(sheet) {}

    // Puts its parts back as they are for the entry. It may change the stats just read.
    virtual void Prepare() = 0;
    virtual void Arrive() = 0;
    // Each frame that the game isn't paused.
    virtual void Act() = 0;
    virtual bool Beaten() const { return indexHealth <= 0.0f; }
    virtual void Die();
    virtual void SilenceCraft();
    Guard CurrentGuard() const override { return firstMove ? Guard::Open : Guard::Absent; }

    // Starts the music and gives the craft its fire back.
    void OpenFight();
    // The boss-fight flag outlives a boss, so the next one goes by it only once its own fight has opened.
    bool Fighting() const;
    // One frame of going to and fro: `step` turns round, at full speed, beyond `reach` from the centre line.
    void Patrol(float& step, float reach);

    static void SetCraftFire(bool fire);

private:
    void Wound(float points) final;

    const BossSheet& sheet_;
    Vec2 home_{0.0f};
    bool fightOpen_ = false;
};

}  // namespace morvane
