#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"

namespace morvane {

// A flight path of the scene, in world coordinates. It can be found from the moment it is added.
class NamedPath final : public Component {
public:
    NamedPath(std::string name, std::vector<Vec2> nodes);

    // Null when the scene has none of that name.
    static NamedPath* Find(std::string_view name);

    // Of several paths with one name, the one added or switched on last is found.
    void OnEnable() override;

    const std::string& Name() const { return name_; }
    const std::vector<Vec2>& Nodes() const { return nodes_; }
    const Curve& Line() const { return line_; }

private:
    std::string name_;
    std::vector<Vec2> nodes_;
    Curve line_;
};

}  // namespace morvane
