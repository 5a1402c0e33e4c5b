#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class CaptianControl;
class EnemyControl;
class NPCMain1Controll;
struct PathFlight;

// What the three spawners share: the wave timer's state, the way to each kind of enemy, and the win.
class WaveSpawner : public Component {
public:
    // Entry 0 gives every common enemy its rotation.
    std::vector<Ref<SceneObject>> enemyList;
    std::array<Ref<SceneObject>, 4> boss;

    float timeNext = 0.0f;      // Seconds since the last release.
    float timeNextWave = 0.0f;  // Seconds from the last release to the next.
    int indexPathList = 0;      // The first anchor of the current wave's path.
    bool isShowWin = false;

    // "Path3" for sub-path 0, otherwise "Path3-2".
    static std::string PathName(int path, int subPath);

protected:
    static constexpr float kFirstWaveSeconds = 5.0f;

    // Logs a path that the scene lacks.
    static bool CheckPath(std::string_view name);
    static void SkipUnknownCode(int code);

    Vec2 Anchor(int subPath) const;
    EnemyControl& TakeEnemy(int code, float difficulty) const;
    void Launch(EnemyControl& enemy, int subPath, PathFlight flight) const;
    static CaptianControl& TakeCaptain(int code);
    static NPCMain1Controll& TakeSubBoss(int code);
    void CallBoss(int code) const;

    // Starts the win sequence, once, unless the revive panel is up.
    void DeclareWin(float waitWin);

private:
    static Task WaitWin(float waitWin);
};

}  // namespace morvane
