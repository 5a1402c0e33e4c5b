/*
 * Checks when coroutine tasks wake, stop and fail. An Actor runs tasks that note the frame number
 * after each wait, so the marks show exactly when each one went on. Tasks belong to the actor's
 * object: switching it or an ancestor off ends them, and switching it on again doesn't revive
 * them. An exception in a task ends it and is logged as a fault.
 */
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Actor : Component {
    std::vector<std::int64_t> marks;  // frame numbers
    bool go = false;

    void Mark() { marks.push_back(Time::Frame()); }

    Task Pause(float seconds) {
        co_await Seconds(seconds);
        Mark();
    }

    Task EveryKindOfWait() {
        Mark();
        co_await NextFrame();
        Mark();
        co_await EndOfFrame();
        Mark();
        co_await Pause(0.1f);
        co_await RealSeconds(0.5f);
        Mark();
        co_await Until([this] { return go; });
        Mark();
    }

    // The held pointer lives in the coroutine's frame, so its count shows whether that frame has
    // been freed.
    Task Vanish(bool destroy, std::shared_ptr<int> /*held*/) {
        co_await NextFrame();
        destroy ? Object().Destroy() : Object().SetActive(false);
        // Still runs, because a task ends at its next wait and not in the middle of its code.
        Mark();
        Object().SetActive(true);
        co_await NextFrame();
        ADD_FAILURE() << "ran on after its object was switched off";
    }

    static Task Trip() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    Task TripInside() {
        co_await Trip();
        Mark();
    }
};

class TaskTest : public EngineTest {
protected:
    // The actor is already built here, as members come before the constructor's body.
    TaskTest() { Wake(); }

    Actor& actor = Make<Actor>();
};

TEST_F(TaskTest, EachWaitEndsInItsOwnFrame) {
    const TaskHandle task = actor.Run(actor.EveryKindOfWait());
    Frames(7);
    Time::SetScale(0);
    Frames(43);
    actor.go = true;
    Frames();
    // The scaled 0.1 seconds last from frame 1 to 7. The clock then stops, but 0.5 real seconds
    // still pass by frame 37. The condition is set after frame 50 and seen in 51.
    EXPECT_THAT(actor.marks, ElementsAre(0, 1, 1, 7, 37, 51));
    EXPECT_FALSE(task.Running());
}

TEST_F(TaskTest, TimedCallsFollowScaledTimeWithoutDriftUntilStopped) {
    const TaskHandle repeating = actor.Every(0.5f, 0.025f, &Actor::Mark);
    Time::SetScale(0);
    Frames(100);
    Time::SetScale(1);
    Frames(36);
    repeating.Stop();
    Frames(10);
    // The clock starts at frame 100 and the first call is due 30 frames later. The interval is 1.5
    // frames, so calls are due at 130, 131.5, 133, 134.5 and 136, each made in the first frame
    // that reaches it. Counting from the actual calls would drift to 134.
    EXPECT_THAT(actor.marks, ElementsAre(130, 132, 133, 135, 136));
}

TEST_F(TaskTest, ATaskThatSwitchesOffOrDestroysItsOwnObjectEndsAtItsNextWait) {
    for (const bool destroy : {false, true}) {
        const auto held = std::make_shared<int>();
        const TaskHandle sibling = actor.After(10, &Actor::Mark);
        actor.Run(actor.Vanish(destroy, held));
        Frames(3);
        EXPECT_EQ(held.use_count(), 1) << "its frame is gone";
        EXPECT_FALSE(sibling.Running());
        // The actor may be read only in the first round, as the second has destroyed it.
        if (!destroy) {
            EXPECT_THAT(actor.marks, ElementsAre(1));
        }
    }
}

TEST_F(TaskTest, TasksEndWithAnAncestorAndDoNotBeginWhileOff) {
    actor.Run(actor.Pause(0.1f));
    Scenes::Root().SetActive(false);
    // Started while the object is off, the task doesn't even reach its first mark.
    actor.Run(actor.EveryKindOfWait());
    Scenes::Root().SetActive(true);
    Wait(1);
    EXPECT_THAT(actor.marks, ElementsAre());
}

TEST_F(TaskTest, AnExceptionUnwindsTheAwaitingTasksAndIsAFault) {
    actor.Run(actor.TripInside());
    Frames(2);
    // The exception passes through the awaiting task, so the mark after its wait isn't made.
    EXPECT_THAT(actor.marks, ElementsAre());
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("tripped")));
}

}  // namespace
}  // namespace morvane
