#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace morvane {

// Copies of one bullet template. A copy is free whenever it is switched off, so nothing is given back.
class ObjectPooler : public Component {
public:
    using ComponentAdder = std::function<void(SceneObject&)>;

    Ref<SceneObject> Parent;      // of the copies; the scene's root when empty
    ObjectTemplate PooledObject;  // when empty the copies are bare objects
    std::vector<Ref<SceneObject>> PooledObjects;
    int PoolLength = 30;
    std::vector<ComponentAdder> componentsToAdd;

    void Initialize();
    void Initialize(std::vector<ComponentAdder> components);
    SceneObject& CreateObjectInPool();

    // The first free copy, or a new one. The caller places it and switches it on.
    SceneObject& GetPooledObject();
};

}  // namespace morvane
