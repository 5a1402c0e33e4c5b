#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Counts the player's VIP status down and ends it; nothing switches it on. It also holds the multipliers
// that a battle applies, whatever that status. There is one for the whole run.
class VipController final : public Component {
public:
    static inline Ref<VipController> instance;

    int x2Gold = 1;
    int x2Score = 1;
    int thirtyDays = 604800;  // Despite its name: the seven days that VIP lasts, in seconds.
    int timeVipCurrent = 0;   // Seconds left.

    // Shows the time left in the menu, and ends VIP when there is none.
    void SetTextTime();
    void CountTimeVip() { Run(WaitTimeVip()); }

    void OnCreate() override;
    void OnStart() override;

private:
    Task WaitTimeVip();
};

}  // namespace morvane
