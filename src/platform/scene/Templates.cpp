/*
 * Builds objects from template functions in two steps: the template runs under a Construction
 * guard, and the object's active state is applied once that guard is gone. Position and rotation
 * are set between the two steps. Named templates sit in a map that is filled and read by name.
 */
#include "platform/scene/Templates.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/PerRun.h"

namespace morvane {
namespace {

auto& namedTemplates = PerRun<std::map<std::string, ObjectTemplate, std::less<>>>();

SceneObject& Build(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    // Lasts until the template has returned or thrown. The guard counts its depth, so a template
    // that builds another one stays guarded after the inner build ends.
    const Construction construction;
    return objectTemplate(parent);
}

}  // namespace

SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    SceneObject& object = Build(objectTemplate, parent);
    // Sets the flag to the value it already has, because switching on during the build didn't wake
    // the object.
    object.SetActive(object.Active());
    return object;
}

SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent, Vec2 position,
                         float rotation) {
    SceneObject& object = Build(objectTemplate, parent);
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetActive(object.Active());
    return object;
}

SceneObject& InstantiateOff(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    SceneObject& object = Build(objectTemplate, parent);
    object.SetActive(false);
    return object;
}

void Templates::Register(std::string name, ObjectTemplate objectTemplate) {
    namedTemplates.insert_or_assign(std::move(name), std::move(objectTemplate));
}

const ObjectTemplate& Templates::Named(std::string_view name) {
    const auto found = namedTemplates.find(name);
    if (found == namedTemplates.end())
        throw std::out_of_range(fmt::format("no object template \"{}\"", name));
    return found->second;
}

}  // namespace morvane
