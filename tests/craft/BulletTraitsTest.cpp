/*
 * Checks what two projectile behaviours do when a pooled object is used again. Switching the
 * object off and on stands in for the pool, so each test compares a first flight with a second.
 */
#include "craft/projectiles/BulletTraits.h"

#include "platform/animation/NamedPath.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using BulletTraits = EngineTest;

TEST_F(BulletTraits, APathBulletFliesItsPathOnlyTheFirstTime) {
    Make<NamedPath>("arc", std::vector<Vec2>{{0, 0}, {1, 1}, {0, 2}});
    auto& bullet = Make<Bullet4Control>();
    bullet.pathName = "arc";
    Wait(1.1f);
    EXPECT_NEAR(bullet.Object().Position().y, 2.0f, 1e-3f);

    bullet.Object().SetActive(false);
    bullet.Object().SetPosition({});
    bullet.Object().SetActive(true);
    Wait(0.5f);
    // The path is not flown again: the bullet stays where it was put.
    EXPECT_EQ(bullet.Object().Position(), Vec2(0.0f));
}

TEST_F(BulletTraits, APopInStartsSmallAgainAndGrowsByItsOffsetWhenReused) {
    auto& look = Make<Dan1Controller>();
    look.offset = 1.0f;
    Wait(0.2f);
    EXPECT_FLOAT_EQ(look.Object().Scale().x, 1.4f);
    look.Object().SetActive(false);
    look.Object().SetActive(true);
    EXPECT_FLOAT_EQ(look.Object().Scale().x, 0.3f);
    Wait(0.2f);
    // The same 0.2 seconds now end at 1.6 instead of 1.4.
    EXPECT_FLOAT_EQ(look.Object().Scale().x, 1.6f);
}

}  // namespace
}  // namespace morvane
