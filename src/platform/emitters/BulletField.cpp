/*
 * Keeps a stack of idle bullets for each template name. Take pops the last one, and an
 * EmittedBullet pushes itself back when it is switched off.
 */
#include "platform/emitters/BulletField.h"

#include "platform/emitters/EmittedBullet.h"
#include "platform/scene/Templates.h"

namespace morvane {

void BulletField::Reserve(std::string_view bullet, int count) {
    Pool& pool = PoolOf(bullet);
    for (int i = 0; i < count; ++i) {
        auto& copy = InstantiateOff(Templates::Named(bullet), Object()).GetOrAdd<EmittedBullet>();
        copy.field_ = this;
        // Stays valid as pools are added, since map nodes don't move.
        copy.pool_ = &pool;
        pool.emplace_back(copy);
    }
}

EmittedBullet& BulletField::Take(std::string_view bullet) {
    // Copies destroyed while idle are dropped first; Reserve then refills this same pool.
    Pool& pool = PoolOf(bullet);
    while (!pool.empty() && (!pool.back() || pool.back()->Object().Destroyed())) pool.pop_back();
    if (pool.empty()) Reserve(bullet, 1);
    EmittedBullet& copy = *pool.back();
    pool.pop_back();
    return copy;
}

BulletField::Pool& BulletField::PoolOf(std::string_view bullet) {
    const auto found = pools_.find(bullet);
    return found != pools_.end() ? found->second : pools_[std::string(bullet)];
}

}  // namespace morvane
