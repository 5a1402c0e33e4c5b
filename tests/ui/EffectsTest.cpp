/*
 * Steps the engine by frames or seconds and compares positions, colours and texts with values
 * worked out by hand. The effects are made bare and configured through their fields before the
 * frames run. Some tests set the time scale to 0 first, to show that the readout and the dialogs
 * do not depend on the scaled clock.
 */
#include "support/EngineTest.h"
#include "ui/Modal.h"
#include "ui/effects/EffEntrances.h"
#include "ui/effects/EffLoops.h"
#include "ui/effects/EffPaths.h"
#include "ui/effects/FPS.h"
#include "ui/skin/Skin.h"

namespace morvane {
namespace {

using EffectsTest = EngineTest;

void ExpectAt(const SceneObject& object, Vec2 position) {
    EXPECT_NEAR(object.LocalPosition().x, position.x, 0.01f);
    EXPECT_NEAR(object.LocalPosition().y, position.y, 0.01f);
}

TEST_F(EffectsTest, ADialogHiddenInMidSlideStartsFromTheTopAgain) {
    SceneObject& panel = Make<EffDialog>().Object();
    Wait(0.3f);
    // No frame passes between hiding, showing and the check, so showing the panel must itself put
    // it back at the top.
    panel.SetActive(false);
    panel.SetActive(true);
    ExpectAt(panel, {0, 1200});
    Wait(0.5f);
    EXPECT_GT(panel.LocalPosition().y, 0);
    Wait(0.6f);
    ExpectAt(panel, {0, 0});
}

TEST_F(EffectsTest, PathsTurnTheirCornersWithinAFrameAndWrapInTheirOwnWays) {
    auto& closed = Make<EffSquareMove>();
    auto& open = Make<EffListMove>();
    for (EffPathMove* path : std::initializer_list<EffPathMove*>{&closed, &open}) {
        path->arrPos = {{0, 0}, {10, 0}, {10, 10}};
        // Seven units a frame, a step that does not divide the sides of 10, so that corners fall
        // within a frame.
        path->mSpeed = 7.0f * Time::kFramesPerSecond;
    }
    Frames(2);
    // Two frames cover 14 units: 10 to the first corner and 4 up the second side.
    ExpectAt(closed.Object(), {10, 4});
    Frames();
    // The third frame makes 21. The second side ends at 20, and the 1 left over runs back along
    // the diagonal to the first point, taking about 0.71 off both x and y.
    ExpectAt(closed.Object(), Vec2(10 - std::sqrt(0.5f)));

    // The open path sets off towards the point after inPosB, and starts over from its first.
    auto& restarted = Make<EffListMove>();
    restarted.arrPos = {{0, 0}, {0, 10}, {0, 20}};
    restarted.mSpeed = open.mSpeed;
    // Again 21 units, on a line only 20 long: the last unit is spent from the first point onwards.
    Frames(3);
    ExpectAt(restarted.Object(), {0, 1});
}

TEST_F(EffectsTest, ACircleRunsAnticlockwiseAtANegativeSpeed) {
    auto& circle = Make<EffCircleMove>();
    circle.mAngleSpeed = -90;
    circle.mRadius = 10;
    Wait(1.0f);
    // One second at -90 gives -90, which is kept as 270. At that angle x is the radius times its
    // sine, -10, and y is the radius times its cosine, 0.
    EXPECT_NEAR(circle.mAngleCur, 270, 0.01f);
    ExpectAt(circle.Object(), {-10, 0});
}

TEST_F(EffectsTest, ADelayedSlideWaitsAtItsBeginningEachTimeItIsShown) {
    auto& slide = Make<EffMoveRTDelay>();
    slide.mPosBegin = {-300, 0};
    slide.mPosEnd = {20, 0};
    slide.mTimeDelay = 0.5f;
    // The second showing starts from a slide hidden at mPosEnd, so it proves that the slide goes
    // back to mPosBegin and waits out its delay again.
    for (int showing = 0; showing < 2; ++showing) {
        slide.Object().SetActive(true);
        Wait(0.4f);
        ExpectAt(slide.Object(), slide.mPosBegin);
        Wait(1.2f);
        ExpectAt(slide.Object(), slide.mPosEnd);
        slide.Object().SetActive(false);
    }
}

TEST_F(EffectsTest, TheReadoutGoesByTheRealClockEvenInAPause) {
    auto& readout = Make<FPS>();
    readout.fpsCounter = readout.Object().Add<Text>("");
    Time::SetScale(0);
    Frames(60);
    EXPECT_NEAR(readout.fps, 60.0f, 0.1f);
}

TEST_F(EffectsTest, BlinkingFollowsTheClockAndTheReadoutComesEvery29Frames) {
    SceneObject& canvas = skin::Canvas(Scenes::Root(), "canvas");
    Text& text = skin::Label(canvas, "readout", "");
    canvas.Add<FPS>().fpsCounter = text;
    auto& blink = canvas.Add<FadeImage>();
    blink.sprite = skin::Label(canvas, "hint", "");
    blink.duration = 0.5f;
    Frames(28);
    EXPECT_EQ(text.GetText(), "");
    Frames();
    EXPECT_EQ(text.GetText(), "60.00");
    EXPECT_EQ(text.color, (Color{0, 1, 0}));
    while (Time::Frame() < 90) Frames();
    // Frame 90 is 1.5 seconds, three durations of 0.5, and an odd number of them ends fully
    // visible. The half second below makes it four, which ends fully clear.
    EXPECT_NEAR(blink.sprite->color.a, 1.0f, 0.001f);
    Wait(0.5f);
    EXPECT_NEAR(blink.sprite->color.a, 0.0f, 0.001f);
}

TEST_F(EffectsTest, DialogsStackAndCloseInTheOrderOfOpeningEvenWhilePaused) {
    SceneObject& canvas = skin::Canvas(Scenes::Root(), "canvas");
    // The dialog opened last is made first, so creation order alone would leave it underneath.
    const auto upper = skin::Dialog(canvas, "upper", "");
    const auto lower = skin::Dialog(canvas, "lower", "", {.close = skin::Close::None});
    Time::SetScale(0);
    Wake();
    EXPECT_FALSE(Modal::CloseTopmost());

    lower.object.SetActive(true);
    Frames();
    upper.object.SetActive(true);
    Frames(20);
    EXPECT_EQ(canvas.Children().back().get(), &upper.object);
    EXPECT_NEAR(upper.frame.Parent()->Scale().x, 1.0f, 0.001f);

    EXPECT_TRUE(Modal::CloseTopmost());
    EXPECT_FALSE(upper.object.Active());
    // True tells that a dialog was there to take the call, not that it closed: this one has
    // Close::None and stays open.
    EXPECT_TRUE(Modal::CloseTopmost());
    EXPECT_TRUE(lower.object.Active());
}

}  // namespace
}  // namespace morvane
