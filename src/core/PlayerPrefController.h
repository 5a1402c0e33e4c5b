#pragma once

#include "platform/base/Clock.h"
#include "platform/scene/Component.h"

namespace morvane {

// The player state that depends on time passing: energy coming back, the daily reset, and what must be
// noted when the game is paused or quits. There is one for the whole run.
class PlayerPrefController : public Component {
public:
    // Makes it if there is none yet.
    static PlayerPrefController& Instance();

    // Once the calendar has moved on since the last daily reset; the game's frames see to the days that
    // begin while it runs.
    static void CheckResetReward();
    // The day that the game is on: that of its last daily reset, by the time service. It never runs back.
    static CivilTime Today();
    // Pays the energy regained while the game was closed.
    static void CheckRegenEnergy();

    // Today's counters.
    static void LoadMissionData();
    static void SaveMissionData();
    // Today's missions, if there are any.
    static void SaveMissionToSettings();
    static void SaveTimeUpgradePlane();
    // The seconds of double gold left, and when they were left, for the next start to count down from.
    static void SaveDoubleGold();

    // Tells the screens the seconds to the next point of energy.
    static void EnergyTimeCounter1(int time);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static inline Ref<PlayerPrefController> instance_;

    double lastInterval = 0;  // by Clock::SinceStart: the last point of energy, or the start
    // Until then the counters in memory are blank and the time away is unpaid, so neither may be saved over.
    bool caughtUp_ = false;
};

}  // namespace morvane
