/*
 * Lets pairs of battle layers touch. The two kinds of shot are not paired with each other, nor is
 * the boundary with the craft or its targets.
 */
#include "battle/BattleLayers.h"

#include <utility>

#include "platform/physics/Physics.h"

namespace morvane {

void SetUpBattleContacts() {
    using namespace layer;
    constexpr std::pair<const char*, const char*> kContacts[] = {
        {kPlayer, kGamePlay},     {kPlayer, kEnemyShot},   {kPlayer, kPickUp},   {kPlayerShot, kGamePlay},
        {kBoundary, kPlayerShot}, {kBoundary, kEnemyShot}, {kBoundary, kPickUp},
    };
    for (const auto& [first, second] : kContacts) Physics::EnableContacts(first, second);
}

}  // namespace morvane
