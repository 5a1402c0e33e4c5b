#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Sets a battle up: picks its theme and weather, loads its waves and switches on the spawner that plays them.
class MapControll : public Component {
public:
    static inline Ref<MapControll> instance;

    Ref<SceneObject> meadow, volcano, jungle, darkSky, machine, desert, zentorak, sea;
    Ref<SceneObject> meadowSup1, meadowSup2;
    Ref<SceneObject> rainEffect, rainEffect2;

    Ref<SceneObject> waveManager, pathList;        // the old-format or the endless spawner, and its paths
    Ref<SceneObject> waveManagerNew, pathListNew;  // the new-format spawner, and its paths

    int level = 1;

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowTheme(int number);
    void StartSpawner(bool newFormat);
};

}  // namespace morvane
