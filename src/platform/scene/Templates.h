#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace morvane {

// A function that builds one object under `parent` and returns it.
using ObjectTemplate = std::function<SceneObject&(SceneObject& parent)>;

// Builds a copy and wakes it, unless the template left it switched off.
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent);
// The same, placed in the world before any hook runs.
SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent, Vec2 position,
                         float rotation = 0.0f);
// Builds a copy that is switched off, as a pool wants it: its components are created at its first switch-on.
SceneObject& InstantiateOff(const ObjectTemplate& objectTemplate, SceneObject& parent);

// The templates that are asked for by name. They stay for the run.
class Templates {
public:
    static void Register(std::string name, ObjectTemplate objectTemplate);
    // Throws when there is none of that name.
    static const ObjectTemplate& Named(std::string_view name);
};

// While one of these exists, SetActive(true) doesn't wake a half-built object.
class Construction {
public:
    Construction() { ++depth_; }
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction() { --depth_; }

    static bool UnderWay() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

}  // namespace morvane
