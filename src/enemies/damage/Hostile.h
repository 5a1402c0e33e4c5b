#pragma once

#include "enemies/damage/DamageTable.h"
#include "platform/scene/Component.h"

namespace morvane {

class Drawable;

// Anything that the player's weapons can hurt. Projectiles carry only a tag; the target works out the
// damage from its row of the damage table.
class Hostile : public Component {
public:
    int def = 0;
    // A damage tick or an area sequence is running, and no other may start.
    bool onStayDmg = false;
    // What flashes when it is hit.
    Ref<Drawable> spriteRenderer;

    // Starts taking the area skill's damage.
    void ActiveDmgByDarkBuster();

    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;

protected:
    explicit Hostile(HostileKind kind) : profile_(ProfileOf(kind)) {}

    // Takes the points off its health, and shows what is left.
    virtual void Wound(float points) = 0;

    // What shots and missiles meet. Lasting contacts always hurt.
    enum class Guard { Open, Armoured, Absent };
    virtual Guard CurrentGuard() const { return Guard::Open; }

    // Forgets the ticks and flashes that a switch-off cut short.
    void Recover();
    void WatchAreaSkill();

private:
    float Points(const Damage& damage) const;
    void Flash();
    Task TurnOffAnim();
    Task StayDamage(float points);
    Task StayDamageDarkBuster();

    const DamageProfile& profile_;
};

}  // namespace morvane
