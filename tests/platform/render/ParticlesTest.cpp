/*
 * Plays particle effects written as JSON and checks them by particle count, by colour on the
 * screen and by the faults they log. Add parses the fields of one emitter into the fixture's
 * effect and starts a component on it; frames then move time on by a sixtieth of a second each.
 */
#include "platform/render/Particles.h"

#include "platform/base/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Stage.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

class ParticlesTest : public Stage {
protected:
    // Wraps the given fields in a single emitter that has its sprite already. The doubled braces
    // are how fmt writes a literal brace.
    Particles& Add(std::string_view fields) {
        effect =
            ParticleEffect::Parse(fmt::format(R"({{"emitters":[{{"sprite":"probe/white",{}}}]}})", fields));
        auto& particles = root.AddChild("particles").Add<Particles>();
        particles.SetEffect(effect);
        return particles;
    }

    // Kept in the fixture because tests read its capacity and change its emitters while the
    // component is playing it.
    ParticleEffect effect;
};

TEST_F(ParticlesTest, ABurstWaitsDiesAndPlaysAgainWithoutTouchingTheGamesRandomStream) {
    Random::Seed(7);
    // The first number after seeding is noted and the seed set again, so the check at the end
    // fails if the effect draws even one number from this stream.
    const auto untouched = Random::Bits();
    Random::Seed(7);
    Particles& particles = Add(R"("burst":12, "delay":0.5, "life":[0.3,0.6])");
    particles.switchOffWhenDone = true;

    for (int play = 0; play < 2; ++play) {
        particles.Object().SetActive(true);
        // 28 frames are 0.47 seconds, still within the delay. Five more make 0.55, when all 12 are
        // out, and 40 more make 1.22, past the latest death at 0.5 + 0.6.
        Frames(28);
        EXPECT_EQ(particles.Count(), 0);
        Frames(5);
        EXPECT_EQ(particles.Count(), 12);
        Frames(40);
        EXPECT_FALSE(particles.Object().Active());
    }
    EXPECT_EQ(Random::Bits(), untouched);
}

TEST_F(ParticlesTest, ALoopStaysWithinItsCapacityAndStandsStillWithTime) {
    Particles& particles = Add(R"("burst":5, "rate":20, "duration":0.4, "loop":true, "life":1)");
    int most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Frames();
        most = std::max(most, particles.Count());
    }
    // The rate keeps 20 particles alive over a life of one second, and at most three bursts, 0.4
    // seconds apart, fall within that second: 20 + 15 = 35.
    EXPECT_NEAR(most, 20 + 3 * 5, 1);
    EXPECT_LE(most, effect.Capacity());

    // Stopping ends emission, but the effect counts as playing until its last particle dies. At
    // time scale 0 none ages until realTime is set, and 62 frames then outlast the life of one
    // second.
    particles.Stop();
    Time::SetScale(0);
    Frames(120);
    EXPECT_TRUE(particles.IsPlaying());
    particles.realTime = true;
    Frames(62);
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(ParticlesTest, ParticlesFlyAndStayBehindUnlessLocal) {
    Particles& particles = Add(R"("burst":1, "life":2, "speed":200, "angle":0, "drag":1, "gravity":[0,-300],
                                  "size":0.2, "colors":["#ff0000", "#00ff00", "#00ff00", "#0000ff"])");
    Frames(61);
    particles.Object().SetPosition({0, 2});
    // After a second: 200 (1 - 1/e) across and 300 / e down.
    EXPECT_EQ(ColorsAt({{126, -110}, {126, 90}}), "00ff00 000000");
    // The same particle now moves with its object, which went up by 200 pixels: -110 becomes 90.
    // Its colour at half its life lies between the two green stops.
    effect.emitters[0].local = true;
    EXPECT_EQ(ColorsAt({{126, -110}, {126, 90}}), "000000 00ff00");
}

TEST_F(ParticlesTest, AMalformedFileIsAFaultAndShowsNothing) {
    // This is well-formed JSON with a life of zero, so it is the value that gets the effect
    // refused.
    const Resources::Override file("particles/bad",
                                   R"({"emitters":[{"sprite":"probe/white","burst":3,"life":0}]})");
    auto& particles = root.AddChild("particles").Add<Particles>("bad");
    Frames();
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("particles/bad")));
}

TEST_F(ParticlesTest, EveryShippedEffectLoadsWithItsSprites) {
    // Each entry of the folder is taken for an effect named by its stem, so any other file put
    // there fails this test.
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "particles")) {
        EXPECT_FALSE(ParticleEffect::Named(file.path().stem().string()).emitters.empty()) << file.path();
    }
}

}  // namespace
}  // namespace morvane
