/*
 * Checks the order in which objects are created, switched, updated and destroyed, and what a scene
 * load, a pause or an exception does to them. Witness components write every hook they get into
 * one shared diary. A test does something, runs frames and compares the entries since it last
 * looked. Other tests follow handles, signals, background loading and world positions through the
 * same scene calls.
 */
#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Persistent.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes each hook to a diary as "object hook", and may do something of its own in one of them.
struct Witness : Component {
    // Shared by all witnesses, so that it shows the order between objects as well as within one.
    static inline auto& diary = PerRun<std::vector<std::string>>();

    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& hook) {
        // Written before the action runs, so a hook that throws or switches its object off is
        // still on record.
        diary.push_back(Object().Name() + " " + hook);
        if (on.contains(hook)) on[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class LifecycleTest : public EngineTest {
protected:
    static Witness& Add(SceneObject& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<Witness>();
    }
    // Taking the diary also empties it, so each check sees only what is new.
    static std::vector<std::string> Diary() { return std::exchange(Witness::diary, {}); }

    // Registering "test" again replaces the earlier build function. The frame at the end opens the
    // scene and runs its first hooks.
    void Load(std::function<void(SceneObject&)> build) {
        Scenes::Register("test", {std::move(build)});
        Scenes::Load("test");
        Frames();
    }
};

TEST_F(LifecycleTest, HooksComeInOrderFromLoadToQuit) {
    Load([](SceneObject& root) { Add(Add(root, "a").Object(), "b"); });
    // Each hook reaches every object, parents first, before the next kind of hook begins.
    EXPECT_THAT(Diary(), ElementsAre("a create", "b create", "a enable", "b enable", "a start", "b start",
                                     "a fixed", "b fixed", "a update", "b update"));

    Scenes::Find("b")->Destroy();
    Time::SetScale(0);
    Frames();
    // The destroyed object is disabled before the updates and gets none itself, but its destroy
    // hook waits until after them. With the clock stopped there are no fixed updates, while
    // ordinary ones go on.
    EXPECT_THAT(Diary(), ElementsAre("b disable", "a update", "b destroy"));

    engine->SetInBackground(true);
    // Repeating the state it is already in gives no second pause.
    engine->SetInBackground(true);
    engine->SetInBackground(false);
    engine.reset();
    EXPECT_THAT(Diary(), ElementsAre("a pause", "a resume", "a quit", "a disable", "a destroy"));
}

TEST_F(LifecycleTest, APooledCopyIsCreatedAtItsFirstSwitchOnAndStartedOnce) {
    // A copy made switched off gets no hooks at all, not even create, until it is first switched
    // on.
    SceneObject& copy = InstantiateOff(
        [](SceneObject& parent) -> SceneObject& { return Add(parent, "a").Object(); }, Scenes::Root());
    Frames();
    EXPECT_THAT(Diary(), IsEmpty());

    for (int use = 0; use < 2; ++use) {
        copy.SetActive(true);
        Wake();
        copy.SetActive(false);
    }
    // The second use brings only enable and disable, so anything to be reset for each use belongs
    // in those hooks.
    EXPECT_THAT(Diary(),
                ElementsAre("a create", "a enable", "a start", "a disable", "a enable", "a disable"));
}

TEST_F(LifecycleTest, AnObjectThatSwitchesItselfOffWhileWakingGoesNoFurther) {
    Witness& parent = Add(Scenes::Root(), "a");
    Add(parent.Object(), "b");
    // Can still be attached here, as the create hook waits for the next frame.
    parent.on["create"] = [&] { parent.Object().SetActive(false); };
    Frames();
    // Neither its own enable nor its child's create follows once the object is off.
    EXPECT_THAT(Diary(), ElementsAre("a create"));

    parent.Object().SetActive(true);
    // The waking picks up where it stopped: "a" isn't created again. The hooks run inside
    // SetActive, without a frame.
    EXPECT_THAT(Diary(), ElementsAre("b create", "a enable", "b enable"));
}

TEST_F(LifecycleTest, AnExceptionEndsOneHookAndIsAFaultOfItsObject) {
    // Following an empty Ref throws. The exception is caught around the one hook and logged with
    // the object's name, so "next" still gets its update.
    Add(Scenes::Root(), "clumsy").on["update"] = [] { Ref<SceneObject>()->Destroy(); };
    Add(Scenes::Root(), "next");
    Frames();
    EXPECT_EQ(Diary().back(), "next update");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("clumsy: followed an empty handle")));
}

TEST_F(LifecycleTest, ASceneLoadEmptiesHandlesAndCallbacksButKeepsTheFirstPersistentCopy) {
    Ref<Witness> service;
    Ref<Witness> local;
    const auto build = [&](SceneObject& root) {
        local = Add(root, "local");
        Witness& copy = Add(local->Object(), "service");
        // The first copy claims the handle and moves out of "local" to outlive the scene. A copy
        // from a later load finds the handle taken and is removed.
        copy.on["create"] = [&] { ClaimPersistent(service, copy); };
    };
    Load(build);
    // Copies of the handles, because the second load gives "local" a new value.
    const Ref<Witness> firstService = service;
    const Ref<Witness> firstLocal = local;
    int calls = 0;
    Signal<> signal;
    signal.Connect(local.Get(), [&calls] { calls += 1; });
    signal.Connect(service.Get(), [&calls] { calls += 10; });

    Load(build);
    signal.Emit();
    EXPECT_FALSE(firstLocal) << "although a new object has taken its slot";
    EXPECT_TRUE(service && service == firstService);
    EXPECT_THAT(local->Object().Children(), IsEmpty());
    // Only the persistent service is still listening. The connection of the first "local" went
    // with its owner.
    EXPECT_EQ(calls, 10);
}

TEST_F(LifecycleTest, ABackgroundLoadPreparesAPieceAFrameAndWaitsToBeAllowed) {
    int prepared = 0;
    // Three pieces of preparation, done by calling the function once for each.
    Scenes::Register("big", {[](SceneObject&) {}, {3, [&prepared] { ++prepared; }}});
    Scenes::LoadInBackground("big", false);
    Frames();
    // One frame does one piece of the three.
    EXPECT_FLOAT_EQ(Scenes::Progress(), 0.3f);
    Frames(10);
    EXPECT_EQ(prepared, 3);
    // Progress stops here, with everything prepared, until the opening is allowed.
    EXPECT_EQ(Scenes::Progress(), Scenes::kReadyProgress);
    EXPECT_EQ(Scenes::CurrentName(), "");

    Scenes::AllowOpening();
    Frames();
    EXPECT_EQ(Scenes::CurrentName(), "big");
}

TEST_F(LifecycleTest, WorldPositionsGoThroughTurnedAndScaledParents) {
    SceneObject& parent = Scenes::Root().AddChild("parent", {1, 1});
    parent.SetLocalRotation(90);
    parent.SetScale(2);
    SceneObject& child = parent.AddChild("child", {1, 0});
    // The local (1, 0) is doubled to (2, 0), turned to (0, 2) and added to (1, 1).
    EXPECT_LT(glm::distance(child.Position(), {1, 3}), 1e-5f);

    child.SetPosition({-1, 1});
    child.Move({0, 2});
    // Both calls take world units. The position becomes (0, 1) locally, and the move of 2 upwards
    // becomes 1 along the parent's turned x axis.
    EXPECT_LT(glm::distance(child.LocalPosition(), {1, 1}), 1e-5f);
}

}  // namespace
}  // namespace morvane
