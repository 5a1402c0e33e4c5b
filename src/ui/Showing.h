#pragma once

#include <cstddef>
#include <span>

#include "platform/scene/Component.h"

namespace morvane {

// An object, or the object of a component, that a scene may have left out.
class Showable {
public:
    Showable(const Ref<SceneObject>& object) : object_(object.Get()) {}
    template <std::derived_from<Component> T>
    Showable(const Ref<T>& part) : object_(part ? &part->Object() : nullptr) {}

    SceneObject* Get() const { return object_; }

private:
    SceneObject* object_;
};

inline bool IsShown(Showable what) {
    return what.Get() && what.Get()->Active();
}

inline void SetShown(Showable what, bool shown) {
    if (what.Get()) what.Get()->SetActive(shown);
}

void Show(const auto&... all) {
    (SetShown(all, true), ...);
}

void Hide(const auto&... all) {
    (SetShown(all, false), ...);
}

// Switching an object off and on again replays its entrance.
inline void ShowAnew(Showable what) {
    SetShown(what, false);
    SetShown(what, true);
}

// An index outside the list hides them all.
inline void ShowOnly(std::span<const Ref<SceneObject>> objects, int index) {
    for (int position = 0; const auto& object : objects) SetShown(object, position++ == index);
}

inline void ShowFirst(std::span<const Ref<SceneObject>> objects, int count) {
    for (int position = 0; const auto& object : objects) SetShown(object, position++ < count);
}

}  // namespace morvane
