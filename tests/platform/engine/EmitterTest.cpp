/*
 * Fires bullet patterns given as JSON and checks the directions, the number and the reuse of the
 * bullets. An Emitter reads its pattern and sends volleys into the BulletField, which holds the
 * bullets as children and switches them on and off. The field is built before any emitter and
 * needs the "dot" template and a target. Tests let time pass and then read the headings of the
 * bullets in flight.
 */
#include "platform/emitters/Emitter.h"

#include <gmock/gmock.h>

#include "platform/emitters/BulletField.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

class EmitterTest : public EngineTest {
protected:
    EmitterTest() {
        Templates::Register("dot",
                            [](SceneObject& parent) -> SceneObject& { return parent.AddChild("dot"); });
        // Down and to the right of an emitter at the origin, which is a heading of 45 degrees.
        field.target = Scenes::Root().AddChild("target", {2, -2});
    }

    static Emitter& Fire(const std::string& name, const std::string& pattern) {
        // The pattern text is in place only until this function returns, so the emitter must have
        // read it by then.
        const Resources::Override text("patterns/" + name, pattern);
        auto& emitter = Make<Emitter>(name);
        // Takes the new emitter through its start hook before it is told to shoot.
        Wake();
        emitter.StartShooting();
        return emitter;
    }

    // Of the bullets in flight, in degrees anticlockwise from straight down.
    std::vector<long> Headings() const {
        std::vector<long> headings;
        for (const auto& bullet : field.Object().Children()) {
            // Bullets that are switched off are waiting for reuse and don't count. Straight down
            // is -90 degrees, so the difference from it is the heading.
            if (bullet->Active()) headings.push_back(std::lround(DeltaAngle(-90, AngleOf(bullet->Up()))));
        }
        return headings;
    }

    BulletField& field = Make<BulletField>();
};

TEST_F(EmitterTest, EachKindAimsItsVolleys) {
    // Fans are centred on their aim: three ways 10 apart around 5 give -5, 5 and 15, and two ways
    // around the target's 45 give 40 and 50. The wave's volleys come a quarter of a period apart,
    // hence 0, 30, 0, -30.
    const std::pair<std::string, std::vector<long>> cases[] = {
        {R"("kind": "nway", "ways": 3, "spread": 10, "angle": 5)", {-5, 5, 15}},
        {R"("kind": "lockon", "ways": 2, "spread": 10)", {40, 50}},
        {R"("kind": "ring", "ways": 3)", {0, 120, -120}},
        {R"("kind": "spiral", "volleys": 3, "turn": 20, "mirror": true)", {0, 0, 20, -20, 40, -40}},
        {R"("kind": "wave", "volleys": 4, "swing": 30, "period": 0.4)", {0, 30, 0, -30}},
    };
    for (const auto& [shot, expected] : cases) {
        Fire(std::to_string(Time::Frame()), R"({"loop": false, "shots": [{"bullet": "dot", )" + shot + "}]}");
        Wait(0.5f);
        EXPECT_THAT(Headings(), ::testing::UnorderedElementsAreArray(expected)) << shot;
        // Lets the bullets fly out, since Headings would count them in the next case.
        Wait(4);
    }
}

TEST_F(EmitterTest, ASequenceLoopsOnReusedBulletsAndStandsStillWithTheClock) {
    int volleys = 0;
    field.volleyFired.Connect(&field, [&volleys] { ++volleys; });
    Emitter& emitter = Fire("drip", R"({"shots": [{"bullet": "dot", "speed": 10, "wait": 0.25}]})");
    Wait(10);
    // One volley at the start and one every quarter second for ten seconds make 41.
    EXPECT_EQ(volleys, 41);
    // So few objects for 41 shots means that bullets are reused.
    EXPECT_LE(field.Object().Children().size(), 3U);

    field.paused = true;
    Wait(10);
    EXPECT_EQ(volleys, 41);
    // The bullets in flight are held in place too, or they would have left within ten seconds.
    EXPECT_FALSE(Headings().empty());

    field.paused = false;
    emitter.Object().SetActive(false);
    Wait(1);
    EXPECT_TRUE(Headings().empty());
}

}  // namespace
}  // namespace morvane
