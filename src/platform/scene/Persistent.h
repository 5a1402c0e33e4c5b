#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Makes a component the one of its kind for the whole run: registers it and keeps its object across
// scenes. A second copy has its object destroyed instead, and gets false.
template <class T>
bool ClaimPersistent(Ref<T>& instance, T& component) {
    if (instance && instance.Get() != &component) {
        component.Object().Destroy();
        return false;
    }
    instance = component;
    component.Object().KeepAcrossScenes();
    return true;
}

}  // namespace morvane
