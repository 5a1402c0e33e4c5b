/*
 * Fills a list with switched-off copies of a template and hands out the first one found off,
 * adding a copy when there is none, so the list can grow past PoolLength.
 */
#include "battle/pools/ObjectPooler.h"

#include <utility>

#include "platform/scene/Scenes.h"

namespace morvane {

void ObjectPooler::Initialize() {
    PooledObjects.clear();
    for (int i = 0; i < PoolLength; ++i) CreateObjectInPool();
}

void ObjectPooler::Initialize(std::vector<ComponentAdder> components) {
    // Set before the copies are made, because CreateObjectInPool runs these on each new copy.
    componentsToAdd = std::move(components);
    Initialize();
}

SceneObject& ObjectPooler::CreateObjectInPool() {
    SceneObject& parent = Parent ? *Parent : Scenes::Root();
    SceneObject& copy = PooledObject ? InstantiateOff(PooledObject, parent)
                                     : parent.AddChild(Object().Name() + " PooledObject");
    copy.SetActive(false);
    for (const ComponentAdder& add : componentsToAdd) add(copy);
    PooledObjects.emplace_back(copy);
    return copy;
}

// Nothing marks the returned copy as taken: until the caller switches it on, another call returns
// the same one.
SceneObject& ObjectPooler::GetPooledObject() {
    for (const Ref<SceneObject>& copy : PooledObjects) {
        if (copy && !copy->ActiveInScene()) return *copy;
    }
    return CreateObjectInPool();
}

}  // namespace morvane
