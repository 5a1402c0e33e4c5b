#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// The script of level 1. It follows the spawner's count of released waves, halts the battle for four hints,
// and wins the battle when the boss is down or the player skips.
class TutorialManager : public Component {
public:
    // The entries of `bgBlack`, `hand` and `effGood`.
    enum Hint { kSteering, kWingman, kMissiles, kCrew, kBoss, kFarewell, kHints };
    enum Hand { kDragHand, kMissileHand, kHands };
    enum Praise { kFlyingPraise = 0, kMeteorPraise = 1, kSwarmPraise = 4, kPraises };

    // Set only on level 1.
    static inline Ref<TutorialManager> instance;

    std::vector<Ref<SceneObject>> bgBlack;  // the hints, each with its dark background
    std::vector<Ref<SceneObject>> hand, effGood;
    Ref<SceneObject> groupPopup, groupHand;
    Ref<SceneObject> panelRight, buttonSupport, buttonShield;
    Ref<SceneObject> support, shield;  // the craft's crew and bubble
    Ref<SceneObject> goldWave, aiSupport, practiceTargets;

    int step = 1;         // one more for each OK, practice target and captain
    bool isNext = false;  // a hint is on its way or showing, so no other is started
    bool isDone = false;  // asks for the finish

    // What a hint's OK button does to the battle.
    void Answer();
    void TargetShot();

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    void StartDueLesson();
    Task TeachSteering();
    Task TeachWingman();
    Task TeachMissiles();
    Task TeachBoss();
    Task Finish();

    void Pause(Hint hint);
    void ClosePause();

    int lastTaught_ = -1;  // the wave of the latest lesson
    bool paused_ = false;
    bool finishing_ = false;
};

}  // namespace morvane
