/*
 * Takes, moves and stops one of the launcher's shared slots. The launcher's holders table decides
 * who owns a slot, so a remembered number alone gives no right to touch it.
 */
#include "enemies/minibosses/PatternGun.h"

#include <algorithm>

#include "enemies/UbhShowcaseCtrl.h"

namespace morvane {

void PatternGun::Open(const Slots& slots) {
    const auto* free =
        std::ranges::find_if(slots, [](int slot) { return !UbhShowcaseCtrl::instance->Running(slot); });
    if (free == slots.end()) return;
    randomBullet = *free;
    Start();
}

void PatternGun::Restart() {
    // A slot that another gun took over is won back only once it has stopped running.
    if (HoldsSlot() || (randomBullet != 0 && !UbhShowcaseCtrl::instance->Running(randomBullet))) Start();
}

void PatternGun::FollowMuzzle() const {
    if (HoldsSlot()) UbhShowcaseCtrl::instance->Place(randomBullet, posFire->Position());
}

void PatternGun::Stop() const {
    if (HoldsSlot()) UbhShowcaseCtrl::instance->StopUbhShot(randomBullet);
}

void PatternGun::Release() {
    Stop();
    randomBullet = 0;
}

void PatternGun::Start() {
    UbhShowcaseCtrl::instance->ShotUbh(randomBullet);
    // Must come before FollowMuzzle, which does nothing for a gun that isn't the holder.
    UbhShowcaseCtrl::instance->holders[randomBullet] = posFire;
    FollowMuzzle();
}

bool PatternGun::HoldsSlot() const {
    const Ref<UbhShowcaseCtrl> launcher = UbhShowcaseCtrl::instance;
    return randomBullet != 0 && launcher && launcher->holders[randomBullet] == posFire;
}

}  // namespace morvane
