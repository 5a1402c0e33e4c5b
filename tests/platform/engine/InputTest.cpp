/*
 * Feeds several pointer events before one frame and checks that press and release are shown in
 * separate frames.
 */
#include "platform/input/Input.h"

#include "support/EngineTest.h"

namespace morvane {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsSeenDownAndThenUpEachWhereItHappened) {
    Input::FeedMove({100, 100});
    Input::FeedPress({5, 5});
    Input::FeedRelease({7, 5});
    // Comes after the release, so it must not change the position shown for it.
    Input::FeedMove({-50, 0});
    Frames();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
    // The jump from (100, 100) to the press isn't counted as a drag.
    EXPECT_EQ(Input::PointerDelta(), Vec2(0, 0));
    Frames();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(7, 5));
}

}  // namespace
}  // namespace morvane
