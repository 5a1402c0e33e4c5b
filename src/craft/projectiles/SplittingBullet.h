#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class ObjectPooler;

// The shot of craft 11 or 12. In its first two stages it flies like any bullet; in the third it bursts
// into a fan of children, aimed about straight up whichever way it flew.
class SplittingBullet : public Component {
public:
    int level = 1;  // the stage of this template, not the craft's weapon level

    void OnEnable() final;
    void OnUpdate() final;

protected:
    // How a shot of the third stage lives.
    struct Burst {
        float liveTime;
        int childNumber;
        bool flies;
    };
    virtual Burst PlanBurst(bool fullFan) const = 0;
    virtual ObjectPooler& Children() const = 0;
    virtual int ChildAngle(int index, int count) const = 0;

private:
    Burst burst_{};
    float timer = 0.0f;
};

// Bursts at the muzzle, into firebirds that hunt.
class PhoenixBulletControl final : public SplittingBullet {
    Burst PlanBurst(bool fullFan) const override;
    ObjectPooler& Children() const override;
    int ChildAngle(int index, int count) const override;
};

// Flies a short way, then bursts into a wide ring of shards.
class DarkBusterBulletControl final : public SplittingBullet {
    Burst PlanBurst(bool fullFan) const override;
    ObjectPooler& Children() const override;
    int ChildAngle(int index, int count) const override;
};

}  // namespace morvane
