#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// For the OnCreate of a service that outlives its scene. The first copy registers itself and is kept
// across loads; a later one destroys its object and gets false.
//
//     if (!RegisterPersistent(instance, *this)) return;
template <class T>
bool RegisterPersistent(Ref<T>& instance, T& service) {
    if (instance && instance != &service) {
        service.Object().Destroy();
        return false;
    }
    instance = service;
    service.Object().KeepAcrossScenes();
    return true;
}

}  // namespace morvane
