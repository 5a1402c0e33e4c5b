#include "tutorial/GoldWave.h"

#include "battle/effects/CoinEffControl.h"
#include "battle/pools/GameManager.h"

namespace morvane {
namespace {

// It fills the time between the practice targets and the meteors.
constexpr float kStartDelay = 8.0f;
constexpr int kCoins = 130;
constexpr float kInterval = 0.11f;
constexpr float kDegreesPerCoin = 7.0f;
constexpr Vec2 kReach{1.9f, 4.6f};

}  // namespace

Task GoldWave::LayTrail() {
    co_await Seconds(kStartDelay);
    for (int coin = 0; coin < kCoins; ++coin) {
        const float sway = Direction(kDegreesPerCoin * static_cast<float>(coin)).y;
        GameManager::Instance()->goldPool.New()->SetInfo(kReach * Vec2(sway, 1.0f));
        co_await Seconds(kInterval);
    }
}

}  // namespace morvane
