/*
 * Works out the HP that a hit costs, from its arguments and the constants below alone; the caller
 * supplies the level's extra and takes the loss off itself.
 */
#include "craft/DamageRules.h"

#include <cmath>

#include "battle/ListTag.h"

namespace morvane {
namespace {

struct LevelBand {
    int lastLevel;
    float extra;
};
// The first band that reaches the level wins, so the rows must stay in rising order: level 20
// gives 5, level 21 gives 10.
constexpr LevelBand kLevelBands[] = {{10, 0}, {20, 5}, {30, 10}, {50, 15}, {60, 20}};

constexpr int kGrazeMargin = 10;  // a bullet that beats the defence by no more than this only grazes
constexpr float kGrazeLoss = 30.0f;
constexpr float kBlockedLoss = 20.0f;
constexpr float kCollisionLoss = 20.0f;
constexpr int kHeavyBulletDamage = 110;
constexpr float kHeavyHitsToKill = 10.0f;  // for a craft whose defence matches that damage
constexpr float kLaserTicksToKill = 10.0f;

struct LastingHarm {
    std::string_view tag;
    float loss;
};
constexpr LastingHarm kLastingHarms[] = {
    {ListTag::TAG_DANDICH3, 30}, {ListTag::TAG_MINIBOSS, 40}, {ListTag::TAG_CAPTAIN, 50},
    {ListTag::TAG_BOSS1, 50},    {ListTag::TAG_BOSS2, 70},    {ListTag::TAG_BOSS3, 100},
    {ListTag::TAG_BOSS4, 150},
};

}  // namespace

float ExtraDamageOfLevel(int level) {
    for (const auto& band : kLevelBands) {
        if (level <= band.lastLevel) return band.extra;
    }
    return 0.0f;
}

float BulletLoss(int damage, int defence, float extra) {
    const int excess = damage - defence;
    // Damage 40 against defence 25 costs 15, with no extra. An excess of 0 to 10 costs 30 plus
    // extra, and a negative one 20 plus extra.
    if (excess > kGrazeMargin) return static_cast<float>(excess);
    return extra + (excess < 0 ? kBlockedLoss : kGrazeLoss);
}

float HeavyBulletLoss(int defence, float maximumHp, float extra) {
    // From 110 up, more defence changes nothing: ten hits empty a full craft. At 100 with an extra
    // of 5 the loss is 5 + 10 = 15.
    if (defence >= kHeavyBulletDamage) return maximumHp / kHeavyHitsToKill;
    return extra + static_cast<float>(kHeavyBulletDamage - defence);
}

float CollisionLoss(float extra) {
    return extra + kCollisionLoss;
}

std::optional<float> LastingLoss(std::string_view tag, float maximumHp) {
    if (tag == ListTag::TAG_LASER) return std::trunc(maximumHp / kLaserTicksToKill);
    for (const auto& harm : kLastingHarms) {
        if (harm.tag == tag) return harm.loss;
    }
    return std::nullopt;
}

}  // namespace morvane
