#pragma once

#include <map>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// The bullet-pattern launcher: the battle's emitters, by slot. A slot outside the list is ignored.
class UbhShowcaseCtrl : public Component {
public:
    static inline Ref<UbhShowcaseCtrl> instance;

    std::vector<Ref<SceneObject>> _GoShotCtrlList;
    // For the slots that mini-bosses share: the muzzle that took each one last.
    std::map<int, Ref<SceneObject>> holders;

    // Starts a slot, or starts it over. The first shot comes a moment later.
    void ShotUbh(int index);
    void StopUbhShot(int index);
    void StopAllUbh();

    bool Running(int index) const;
    void Place(int index, Vec2 position);

    void OnCreate() override { instance = this; }

private:
    SceneObject* Slot(int index) const;
    Task StartShot(Ref<SceneObject> slot);
};

}  // namespace morvane
